#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Instance.h"

class Flow;

/// The game's time. Each step is one frame, in which every routine whose wait is over runs on. The window steps it
/// only while something is due; tests step it by hand.
class FrameClock : public Instance<FrameClock> {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    /// What work spread over many frames may take of each, all such work together.
    static constexpr std::chrono::milliseconds WORK_PER_FRAME{8};

    void Step(double seconds = FRAME_SECONDS);
    /// Moves time on without a frame, after a stretch in which nothing was due.
    void PassTime(double seconds) { time += seconds; }

    /// Runs the action once the routines of this frame, or of the next when none is under way, have run.
    void AtEndOfFrame(std::function<void()> action) { endOfFrame.push_back(std::move(action)); }

    /// Seconds until a frame has something to do; nothing when only an outside event can change that.
    std::optional<double> SecondsToNextWork() const;

    double Time() const { return time; }            ///< Seconds since the start.
    double DeltaTime() const { return deltaTime; }  ///< Length of the current frame in seconds.

    /// On the wall clock, when the current frame began; nothing outside a frame, as while a press is handled.
    std::optional<std::chrono::steady_clock::time_point> FrameBegan() const { return frameBegan; }

private:
    friend class RoutineOwner;
    void Add(std::shared_ptr<Flow> flow) { flows.push_back(std::move(flow)); }

    double time = 0;
    double deltaTime = FRAME_SECONDS;
    std::optional<std::chrono::steady_clock::time_point> frameBegan;
    std::vector<std::shared_ptr<Flow>> flows;
    std::vector<std::function<void()>> endOfFrame;
};

/// The share of a frame that work spread over many frames takes: it is used up once WORK_PER_FRAME has passed since
/// the frame began, whoever worked in it before, so that several such jobs, or one job's passes one after the other,
/// never hold a frame longer than one would. Outside a frame, as in a routine that a press starts, it begins when it
/// is taken.
class FrameShare {
public:
    FrameShare();
    bool IsUsedUp() const { return std::chrono::steady_clock::now() - start >= FrameClock::WORK_PER_FRAME; }

private:
    std::chrono::steady_clock::time_point start;
};
