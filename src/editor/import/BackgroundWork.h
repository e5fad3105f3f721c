#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Routine.h"

/// A long job of many tasks, each of which advances by steps of bounded work. The tasks are worked through on threads
/// beside the frames; where the processor has no core to spare, the frame's own thread works a bounded share of them
/// in each Step. The tasks may touch only what stays unchanged while the job runs, and their own results.
class BackgroundWork {
public:
    /// Advances the task by at most about `budget` steps, takes what it spent from the budget, and says whether the
    /// task is finished.
    using Advance = std::function<bool(std::size_t task, std::int64_t& budget)>;

    /// Steps of work between two looks at whether the job was stopped.
    static constexpr std::int64_t STEPS_BETWEEN_LOOKS = 200'000;

    /// With no threads, every Step works up to `stepsPerFrame`.
    BackgroundWork(std::size_t tasks, Advance advance, int threads, std::int64_t stepsPerFrame);
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    /// Stops, and waits for the threads.
    ~BackgroundWork();

    /// The threads a job gets on this machine: all cores but the frame's, and none on a single core.
    static int ThreadsOfThisMachine();

    /// Called once a frame. Whether every task is finished; a failure of a task is passed on here.
    bool Step();
    std::size_t TasksDone() const { return tasksDone.load(); }
    /// Of the frame's own thread, all steps so far.
    std::int64_t StepsWorkedHere() const { return stepsWorkedHere; }

private:
    void Work();
    bool AdvanceTask(std::size_t task, std::int64_t& budget);

    const std::size_t tasks;
    const Advance advance;
    const std::int64_t stepsPerFrame;
    std::atomic<std::size_t> nextTask{0};
    std::atomic<std::size_t> tasksDone{0};
    std::atomic<bool> stopped{false};
    std::mutex failureLock;
    std::exception_ptr failure;   ///< Guarded by failureLock.
    std::size_t currentTask = 0;  ///< Without threads.
    std::int64_t stepsWorkedHere = 0;
    std::vector<std::jthread> threads;
};

/// What a step of work on the frames may read, in bytes of text: with the dearest texts measured, names of combining
/// marks whose collation keys must reorder them at about 100 ns a byte, a step takes some milliseconds.
constexpr std::int64_t BYTES_A_STEP = 64 * 1024;

/// A pass over a list on the frames' thread in steps of bounded work: `each` works on one item and says what that
/// cost, in the units of BYTES_A_STEP. A step ends once it has spent its budget, so that it takes at least one item and
/// at most what the budget and the dearest item allow.
class EachInSteps {
public:
    using Each = std::function<std::int64_t(std::size_t item)>;

    EachInSteps(std::size_t count, Each each) : count(count), each(std::move(each)) {}

    /// Works on the next items up to about `budget`; false once every item is done.
    bool Step(std::int64_t budget);

private:
    std::size_t count;
    Each each;
    std::size_t next = 0;
};

/// Runs a job on the frames a step at a time, each of bounded work (`step` says whether there is more to do), taking
/// steps for about 8 ms of each frame; `afterFrame` runs before each frame it waits for. A job that ends in its first
/// frame costs no frame.
Routine InSlices(std::function<bool()> step, std::function<void()> afterFrame = {});
