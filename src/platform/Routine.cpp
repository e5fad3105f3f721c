/*
 * Runs coroutines as flows, each a stack of routines whose last one Flow::Run resumes until it
 * waits or the stack is empty. Awaiting a routine or a frame wait only records it in the flow and
 * returns to that loop. RoutineOwner runs a new flow at once and hands it to the frame clock only
 * if it has not ended.
 */
#include "platform/Routine.h"

#include <algorithm>

#include "platform/Flow.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"

namespace {

/// Frame times add up with rounding errors, which must not cost a wait an extra frame.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

void detail::RoutineState::WaitFor(const FrameWait& wait) const {
    flow->wait = &wait;
    flow->wakeTime = FrameClock::instance->Time() + wait.seconds;
}

void detail::RoutineState::Call(std::coroutine_handle<> inner, RoutineState& innerState) const {
    innerState.flow = flow;
    flow->calls.push_back(inner);
}

Flow::Flow(Routine routine) : root(std::move(routine)), calls{root->handle} {
    root->handle.promise().flow = this;
}

void Flow::Run() {
    wait = nullptr;
    running = true;
    while (!calls.empty() && !wait) {
        // A finished coroutine must not be resumed. Popping it lets the one beneath go on and
        // collect its result or failure.
        if (calls.back().done()) {
            calls.pop_back();
        } else {
            calls.back().resume();
        }
    }
    running = false;
    if (calls.empty()) {
        // Must come before Stop, which destroys the root that holds the failure.
        ReportFailure();
    }
    if (calls.empty() || stopped) {
        Stop();
    }
}

void Flow::Stop() {
    stopped = true;
    // A running coroutine's frame cannot be destroyed under it, so Stop then only sets the flag,
    // and Run calls it again after the loop.
    if (!running) {
        wait = nullptr;
        // Moved out first: what the routine holds may stop this flow again while it is destroyed.
        const std::optional<Routine> ended = std::move(root);
        root.reset();
    }
}

std::optional<double> Flow::SecondsToGo() const {
    if (!wait) {
        return std::nullopt;
    }
    if (wait->condition) {
        return wait->condition() ? std::optional(0.0) : std::nullopt;
    }
    const double left = wakeTime - FrameClock::instance->Time();
    // Gives exactly 0 for a tiny remainder such as 0.0000005, because FrameClock::Step compares
    // with 0.
    return left > TIME_TOLERANCE ? left : 0;
}

void Flow::ReportFailure() const {
    try {
        root->await_resume();
    } catch (const std::exception& failure) {
        Log::Error("A routine failed: {0}", failure.what());
    }
}

bool RoutineHandle::IsRunning() const {
    const auto held = flow.lock();
    return held && !held->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto held = flow.lock()) {
        held->Stop();
    }
}

RoutineHandle RoutineOwner::Start(Routine routine) {
    const auto flow = std::make_shared<Flow>(std::move(routine));
    std::erase_if(started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, so a StopAll from within the routine reaches it too.
    started.emplace_back(flow);
    flow->Run();
    if (!flow->HasEnded()) {
        FrameClock::instance->Add(flow);
    }
    return RoutineHandle(flow);
}

void RoutineOwner::StopAll() {
    for (const RoutineHandle& handle : std::exchange(started, {})) {
        handle.Stop();
    }
}
