#pragma once

#include "ui/ZubView.h"

/// A screen that the season shows for a few seconds. When its time is up it acts as if Back had been pressed; a press
/// anywhere gives it its full time again. The kit's Page shows what is left as a line along its top.
class TimedView : public ZubView {
public:
    /// With 0 there is no countdown and the screen stays until Back.
    void StartTimeToClose(double seconds);
    void RestartTimer();
    /// Ends when Back was pressed, the time ran out or the view closed.
    Routine WaitForInput() const;

    /// Sets `backPressed` and closes.
    void BackPressed() override;
    void OnPointerPressed() override { secondsTimer = secondsToClose; }

    bool backPressed = false;
    bool pauseTimer = false;  ///< The countdown holds while this is set, and while another view lies on top.

private:
    Routine CountDown();

    double secondsToClose = 0;
    double secondsTimer = 0;  ///< Seconds left.
    RoutineHandle countdown;
};
