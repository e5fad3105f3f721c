/*
 * Watches a window's key events and keeps the set of keys that are down. After each event
 * `eventFilter` asks `IsHeld` whether a combination is complete, and calls `Save` only when it has
 * just become so.
 */
#include "ui/quick/ScreenshotKey.h"

#include <QQuickWindow>

#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

namespace {

/// Qt has one code for both Ctrl keys. X11 and Wayland tell the right one by its scan code, and here it gets a code
/// that no other key has.
constexpr quint32 RIGHT_CONTROL_SCAN_CODE = 105;
constexpr int RIGHT_CONTROL = -1;
constexpr int LEFT_CONTROL = Qt::Key_Control;

int KeyOf(const QKeyEvent& event) {
    const bool isRightControl = event.key() == Qt::Key_Control && event.nativeScanCode() == RIGHT_CONTROL_SCAN_CODE;
    return isRightControl ? RIGHT_CONTROL : event.key();
}

}  // namespace

ScreenshotKey::ScreenshotKey(QQuickWindow& watched) : window(watched) {
    window.installEventFilter(this);
}

bool ScreenshotKey::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Keys let go while another window has the focus send no release here and would stay held.
        keysHeld.clear();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (event->type() == QEvent::KeyPress) {
            keysHeld.insert(KeyOf(key));
        } else if (!key.isAutoRepeat()) {
            // A held key may repeat as release and press; were those releases counted, each repeat
            // would take another picture.
            keysHeld.erase(KeyOf(key));
        }
    }
    const bool wasHeld = std::exchange(hasScreenshot, IsHeld());
    if (hasScreenshot && !wasHeld) {
        Save();
    }
    return false;
}

bool ScreenshotKey::IsHeld() const {
    const bool left = keysHeld.contains(LEFT_CONTROL);
    const bool right = keysHeld.contains(RIGHT_CONTROL);
    // The right Ctrl key counts with 1 but not with H.
    return ((left || right) && keysHeld.contains(Qt::Key_1)) || (left && (right || keysHeld.contains(Qt::Key_H)));
}

void ScreenshotKey::Save() const {
    const Path folder = Application::instance->folders.data;
    const Path file = folder / (DateTime::Now().ToString("yyyyMMdd-HHmmss") + ".png");
    // Should the folder not come to be, the save below fails and is logged.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (window.grabWindow().convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(file))) {
        Log::Info("Screenshot ({0}) saved!", file.string());
    } else {
        Log::Error("Screenshot ({0}) could not be saved", file.string());
    }
}
