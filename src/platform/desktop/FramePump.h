#pragma once

#include <QElapsedTimer>
#include <QTimer>

/// Steps the frame clock from Qt's event loop: sixty times a second while routines ask for frames, at the right moment
/// for one that sleeps, and not at all while the game only waits for the player.
class FramePump : public QObject {
public:
    FramePump();

private:
    void PlanNextFrame();
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void RunFrame();

    QTimer timer;
    QElapsedTimer sinceClockMoved;
    QElapsedTimer sinceFrame;
    bool resting = true;  ///< No routine wanted the next frame, so the time that passes belongs to no frame.
    bool inFrame = false;
};
