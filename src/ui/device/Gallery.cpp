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
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    if (image.width() > maxSize || image.height() > maxSize) {
        image = image.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QBuffer png;
    image.save(&png, "PNG");
    return {.bytes = {png.data().begin(), png.data().end()}};
}

}  // namespace Gallery
