#include "ui/TimedView.h"

#include "platform/FrameClock.h"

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
    BackPressed();  // A press aimed at the screen as it went waits, as on every screen that comes on top.
}
