#pragma once

#include <atomic>
#include <memory>

#include <QQuickWindow>

#include "platform/Application.h"
#include "platform/Instance.h"
#include "platform/Signal.h"

/// The game's one window. It scales the canvas to its size, takes the shape the orientation options ask for, turns
/// Escape into the back key, keeps Tab inside the top view and reports the loss of focus as the application's pause.
/// A press counts only on a screen that has shown its face for a moment and still shows it when the press ends.
class GameWindow : public QQuickWindow, public Instance<GameWindow> {
public:
    static constexpr QSize OPENING_SIZE{1280, 720};

    GameWindow();
    ~GameWindow() override;

    /// The parent of every view's items.
    QQuickItem* ViewsItem() const { return viewsItem; }
    /// How many frames the window has put on the screen.
    int FramesDrawn() const { return framesDrawn; }
    void SetBlackAlpha(double alpha);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitCanvas();
    void TakeShape(ScreenOrientation orientation);
    void FollowActivity();
    void MoveFocus(bool forward);

    std::unique_ptr<QQuickItem> stage;
    QQuickItem* viewsItem = nullptr;
    bool wasActive = false;
    bool ignoringPress = false;  ///< A press came too soon; its moves and its end go nowhere.
    std::atomic<int> framesDrawn = 0;
    Subscription orientationChanges;
};
