#pragma once

#include <QAnimationDriver>

#include "app/Zubafon.h"
#include "driver/GameDriver.h"
#include "driver/ProblemWatch.h"
#include "support/TemporaryFolder.h"

/// Makes QML animations follow the frame clock.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() { install(); }

    void Pass(double seconds) { milliseconds += isRunning() ? seconds * 1000 : 0; }
    qint64 elapsed() const override { return static_cast<qint64>(milliseconds); }

protected:
    void start() override {
        milliseconds = 0;
        QAnimationDriver::start();
    }

private:
    double milliseconds = 0;  ///< Since the first of the running animations began.
};

/// Keeps the window from drawing except when the driver asks for it.
class DrawingGate : public QObject {
public:
    bool isOpen = false;

protected:
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest && !isOpen;
    }
};

struct GameDriver::State {
    void BuildGame();

    TemporaryFolder folder;
    Zubafon::TeamsSource teams;
    ProblemWatch problems;
    SteppedAnimations animations;
    DrawingGate gate;
    std::unique_ptr<Zubafon> game;
    std::vector<Subscription> subscriptions;
    bool hasQuit = false;
    bool collectsProblems = false;
    QPoint pointer;  ///< Where the mouse last went, in window coordinates.
};
