#pragma once

#include "platform/Routine.h"

/// One started routine together with the routines it is awaiting, as the frame clock runs it. Inner routines are
/// resumed from a loop, so neither deep nor long chains of them grow the call stack.
class Flow {
public:
    explicit Flow(Routine routine);

    /// Runs until the next wait or the end.
    void Run();
    void Stop();
    bool HasEnded() const { return stopped; }

    /// Seconds until the flow can go on: 0 when it can now, nothing while its condition does not hold.
    std::optional<double> SecondsToGo() const;

private:
    friend struct detail::RoutineState;

    void ReportFailure() const;

    std::optional<Routine> root;
    std::vector<std::coroutine_handle<>> calls;  ///< The root first, the routine that runs or waits last.
    const FrameWait* wait = nullptr;             ///< Lives in the waiting routine's frame.
    double wakeTime = 0;                         ///< Frame-clock seconds.
    bool running = false;
    bool stopped = false;
};
