/*
 * Puts off the capture until the frame ends, writes the window as a JPEG to one fixed name in the
 * cache folder, so each share replaces the last, and opens the share sheet on it.
 */
#include "ui/device/ShareScreenshot.h"

#include <QBuffer>

#include "platform/Application.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "ui/ScreenController.h"
#include "ui/device/ShareSheetView.h"
#include "ui/quick/GameWindow.h"

namespace {

void CaptureAndShare(ShareRequest request) {
    QBuffer jpeg;
    if (!GameWindow::instance->grabWindow().convertToFormat(QImage::Format_RGB888).save(&jpeg, "JPEG")) {
        Screens().ShowDialogPopUp("GEN_ERROR", "SHARE_SCREENSHOT_FAILED");
        return;
    }
    try {
        // Written before the sheet opens, because the sheet loads its preview from this file as it
        // starts.
        Files::WriteSafely(request.files.front(), jpeg.data().toStdString());
        ZubView::Open<ShareSheetView>(std::move(request));
    } catch (const Files::WriteError& failure) {
        Log::Warning("File operation failed: {0}", failure.what());
        Screens().ShowToastMessage("SHARE_SCREENSHOT_FAILED");
    }
}

}  // namespace

void ShareScreenshot::Share(std::string subject, std::string description, Action afterShareCallback) {
    const ShareRequest request{.subject = std::move(subject),
                               .text = std::move(description),
                               .files = {Application::instance->folders.cache / "shared img.jpg"}};
    // The request and the callback are captured by value, since the locals are gone when the frame
    // ends.
    FrameClock::instance->AtEndOfFrame([request, afterShareCallback] {
        CaptureAndShare(request);
        RunIfSet(afterShareCallback);
    });
}
