#include "ui/device/Gallery.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

#include "platform/Picture.h"
#include "platform/desktop/QtText.h"
#include "ui/device/FileDialogView.h"

namespace Gallery {

void PickImage(std::function<void(const Path&)> onPicked) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const Path start = (QDir(pictures).exists() ? pictures : QDir::homePath()).toStdString();
    ZubView::Open<FileDialogView>(FileDialogView::Purpose::OpenImage, start, std::move(onPicked));
}

Picture LoadImageAtPath(const Path& file, int maxSize) {
    QImageReader reader(ToQt(file.string()));
    reader.setAutoTransform(true);
    // Shrunk while it is read, so that a photo of many megapixels is neither refused nor held at full size.
    const QSize size = reader.size();
    if (!Pictures::IsDecodable(size.width(), size.height())) {
        return {};
    }
    const auto [width, height] = Pictures::DecodedSize(size.width(), size.height(), maxSize);
    if (QSize(width, height) != size) {
        reader.setScaledSize({width, height});
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    QBuffer png;
    image.save(&png, "PNG");
    return {.bytes = {png.data().begin(), png.data().end()}};
}

}  // namespace Gallery
