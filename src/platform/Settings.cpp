/*
 * Reads name=value lines into a map, first the bundled defaults and then the user's file. The
 * defaults fix the set of names: a user line can replace a value but not add one, and Get throws
 * for the rest.
 */
#include "platform/Settings.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace {

std::map<std::string, std::string> Parse(std::string_view text) {
    std::map<std::string, std::string> values;
    for (const std::string& line : Text::Split(text, '\n')) {
        // Only the first equals sign splits, so "a=b=c" gives the name "a" and the value "b=c".
        // Without one, the whole line becomes the name and is skipped below.
        const std::size_t equals = line.find('=');
        const std::string name = Text::Trim(line.substr(0, equals));
        if (equals != std::string::npos && !name.starts_with('#')) {
            // A name given twice keeps its last value.
            values[name] = Text::Trim(line.substr(equals + 1));
        }
    }
    return values;
}

}  // namespace

Settings::Settings(const Path& userFile) : values(Parse(Resources::Read("settings.ini").value_or(""))) {
    Read(userFile);
}

void Settings::Read(const Path& userFile) {
    for (const auto& [name, value] : Parse(Files::Read(userFile).value_or(""))) {
        if (values.contains(name)) {
            values[name] = value;
        } else {
            Log::Warning("Unknown setting \"{0}\" in {1}", name, userFile.string());
        }
    }
}

const std::string& Settings::Get(const std::string& name) const {
    const auto entry = values.find(name);
    if (entry == values.end()) {
        throw std::invalid_argument("Settings::Get: unknown setting " + name);
    }
    return entry->second;
}
