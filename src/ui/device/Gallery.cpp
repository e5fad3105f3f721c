#include "ui/device/Gallery.h"

#include <thread>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/desktop/PictureDecoder.h"
#include "platform/desktop/QtText.h"
#include "ui/device/FileDialogView.h"

namespace Gallery {

void PickImage(std::function<void(const Path&)> onPicked) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The home folder as the system names it: its name need not be text.
    const Path start = QDir(pictures).exists() ? Path(pictures.toStdString()) : Files::HomeFolder();
    ZubView::Open<FileDialogView>(FileDialogView::Purpose::OpenImage, start, std::move(onPicked));
}

Picture LoadImageAtPath(const Path& file, int maxSize, const std::atomic<bool>* stop) {
    const std::optional<std::string> content = Files::Read(file);
    return content ? ShrinkImage(*content, maxSize, stop) : Picture();
}

Picture ShrinkImage(std::string_view content, int maxSize, const std::atomic<bool>* stop) {
    // Through the decoder of players' images, so that a photo of many megapixels is neither refused nor held whole.
    const QImage image = PictureDecoder::Decode(content, maxSize, stop).image;
    if (image.isNull() || (stop && *stop)) {
        return {};
    }
    QBuffer png;
    image.save(&png, "PNG");
    return {.bytes = SharedBytes(png.data().begin(), png.data().end())};
}

std::shared_ptr<Shrinking> ShrinkBesideTheFrames(const Path& file, int maxSize) {
    const auto shrinking = std::make_shared<Shrinking>();
    std::thread([shrinking, file, maxSize] {
        if (const std::optional<std::string> content = Files::Read(file)) {
            shrinking->readable = true;
            shrinking->picture = ShrinkImage(*content, maxSize, &shrinking->stop);
            shrinking->decodes = Pictures::Decodes(shrinking->picture.bytes, &shrinking->stop);
        }
        shrinking->done = true;
        // A waiting routine looks again after an event; without one an idle window would sleep on.
        if (QCoreApplication* const application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
        }
    }).detach();
    return shrinking;
}

}  // namespace Gallery
