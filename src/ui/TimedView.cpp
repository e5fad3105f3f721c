#include "ui/TimedView.h"

#include "platform/FrameClock.h"
#include "ui/ViewStack.h"

namespace {

/// How long presses do nothing after the screen has closed on its own: one aimed at it as it went lands nowhere.
constexpr double INPUT_HOLD_AFTER_COUNTDOWN_SECONDS = 0.5;

}  // namespace

void TimedView::StartTimeToClose(double seconds) {
    secondsToClose = secondsTimer = seconds;
    countdown.Stop();
    Set("timeLeft", 0);
    if (seconds > 0) {
        countdown = routines.Start(CountDown());
    }
}

void TimedView::RestartTimer() {
    pauseTimer = false;
    secondsTimer = secondsToClose;
}

Routine TimedView::WaitForInput() const {
    co_await UntilClosedOr([this] { return backPressed; });
}

void TimedView::BackPressed() {
    backPressed = true;
    Close();
}

Routine TimedView::CountDown() {
    while (secondsTimer > 0) {
        Set("timeLeft", secondsTimer / secondsToClose);
        co_await Until([this] { return !pauseTimer && IsOnTop(); });
        co_await NextFrame();
        secondsTimer -= FrameClock::instance->DeltaTime();
    }
    ViewStack::instance->HoldInput(INPUT_HOLD_AFTER_COUNTDOWN_SECONDS);
    BackPressed();
}
