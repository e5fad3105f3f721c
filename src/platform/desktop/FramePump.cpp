#include "platform/desktop/FramePump.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScopedValueRollback>

#include "platform/Application.h"
#include "platform/FrameClock.h"
#include "platform/Numbers.h"
#include "platform/Routine.h"

namespace {

/// After a stall the game carries on from where it was instead of jumping ahead.
constexpr double LONGEST_FRAME_SECONDS = 1.0 / 3;

double SecondsOn(const QElapsedTimer& watch) {
    return static_cast<double>(watch.nsecsElapsed()) * 1e-9;
}

}  // namespace

void WakeWaitingRoutines() {
    if (QCoreApplication* const application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
    }
}

FramePump::FramePump() {
    sinceClockMoved.start();
    sinceFrame.start();
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { RunFrame(); });

    // Only an event can make a waiting routine's condition true, so it is enough to look after each batch of events.
    const auto* events = QAbstractEventDispatcher::instance();
    QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, &timer, [this] { PlanNextFrame(); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool FramePump::eventFilter(QObject* /*receiver*/, QEvent* /*event*/) {
    // Before any event is handled the clock catches up, so that a wait which the event starts counts from now.
    if (std::exchange(resting, false)) {
        if (Application::instance->FramesRun()) {
            FrameClock::instance->PassTime(SecondsOn(sinceClockMoved));
        }
        sinceClockMoved.restart();
    }
    return false;
}

void FramePump::PlanNextFrame() {
    if (inFrame) {
        return;
    }
    const auto seconds = Application::instance->FramesRun() ? FrameClock::instance->SecondsToNextWork() : std::nullopt;
    resting = seconds != 0.0;
    if (!seconds) {
        timer.stop();
        return;
    }
    const double delay =
        std::max(*seconds - SecondsOn(sinceClockMoved), FrameClock::FRAME_SECONDS - SecondsOn(sinceFrame));
    const int milliseconds = std::max(0, TruncateToInt(std::ceil(delay * 1000)));
    if (!timer.isActive() || milliseconds < timer.remainingTime()) {
        timer.start(milliseconds);
    }
}

void FramePump::RunFrame() {
    const QScopedValueRollback guard(inFrame, true);
    const double seconds = std::min(SecondsOn(sinceClockMoved), LONGEST_FRAME_SECONDS);
    sinceClockMoved.restart();
    sinceFrame.restart();
    FrameClock::instance->Step(seconds);
}
