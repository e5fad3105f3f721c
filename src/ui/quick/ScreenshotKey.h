#pragma once

#include <set>

#include <QObject>

class QQuickWindow;

/// Saves a picture of the window in the data folder, named after the time, when Ctrl+1, left Ctrl+H or both Ctrl keys
/// are pressed. Holding the keys takes only one, and the keys still reach the view.
class ScreenshotKey : public QObject {
public:
    explicit ScreenshotKey(QQuickWindow& watched);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsHeld() const;
    void Save() const;

    QQuickWindow& window;
    std::set<int> keysHeld;
    bool hasScreenshot = false;  ///< One has been taken since the keys went down.
};
