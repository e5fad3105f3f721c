/*
 * Reads files from Qt's resource tree under ":/"; Join takes List's names, sorted by name, and
 * reads each through Read.
 */
#include "platform/Resources.h"

#include <QDir>
#include <QResource>

#include "platform/ResourcePack.h"
#include "platform/desktop/QtText.h"

ResourcePack::ResourcePack(const unsigned char* data) {
    QResource::registerResource(data);
}

namespace Resources {

std::optional<std::string_view> Read(std::string_view name) {
    const QResource resource(":/" + ToQt(name));
    if (!resource.data()) {
        return std::nullopt;
    }
    // Points into the registered bytes without copying, so the view lasts only while they stay
    // registered.
    return std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size());
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    for (const QString& name : QDir(":/" + ToQt(folder)).entryList(QDir::Files, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

std::string Join(std::string_view folder) {
    std::string text;
    for (const std::string& name : List(folder)) {
        // Files holding x and y give "x\ny\n"; an empty folder gives empty text.
        text.append(Read(std::string(folder) + "/" + name).value_or("")).append("\n");
    }
    return text;
}

}  // namespace Resources
