/*
 * Packs a folder's files into a zip in memory and writes the archive only once it is complete, so
 * that a failed packing throws before the target is touched.
 */
#include "platform/Zip.h"

#include <QBuffer>
#include <quazip.h>
#include <quazipfile.h>

#include "platform/desktop/QtText.h"

namespace {

bool AddEntry(QuaZip& zip, const Path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    // The entry gets the bare file name, without its folder; the full path only lets QuaZip look
    // up the file's details.
    const QuaZipNewInfo info(ToQt(file.filename().string()), ToQt(file.string()));
    QuaZipFile entry(&zip);
    if (!bytes || !entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION)) {
        return false;
    }
    const bool isWhole = entry.write(bytes->data(), std::ssize(*bytes)) == std::ssize(*bytes);
    entry.close();
    // Closing finishes the compressed data and can fail itself, so the error is read after it.
    return isWhole && entry.getZipError() == ZIP_OK;
}

}  // namespace

void Zip::CreateFromFolder(const Path& folder, const Path& archive) {
    QBuffer packed;
    QuaZip zip(&packed);
    zip.setUtf8Enabled(true);
    zip.open(QuaZip::mdCreate);
    for (const Path& file : Files::List(folder)) {
        if (!AddEntry(zip, file)) {
            throw std::runtime_error("Cannot pack " + file.string());
        }
    }
    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        throw std::runtime_error("Cannot finish " + archive.string());
    }
    Files::WriteSafely(archive, packed.data().toStdString());
}
