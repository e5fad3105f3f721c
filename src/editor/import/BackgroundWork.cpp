/*
 * Spreads long work so that frames keep running. In BackgroundWork, threads claim tasks from a
 * shared counter, or, without threads, Step works through them in order; AdvanceTask keeps an
 * exception for Step to throw on the caller's thread. EachInSteps cuts a pass over a list by cost,
 * and InSlices repeats a step until the frame's share is used up, then waits for the next frame.
 */
#include "editor/import/BackgroundWork.h"

#include <algorithm>

#include "platform/FrameClock.h"

BackgroundWork::BackgroundWork(std::size_t tasks, Advance advance, int threadCount, std::int64_t stepsPerFrame)
    : tasks(tasks), advance(std::move(advance)), stepsPerFrame(stepsPerFrame) {
    const auto wanted = static_cast<std::size_t>(std::max(threadCount, 0));
    for (std::size_t i = 0; i < std::min(wanted, tasks); ++i) {
        threads.emplace_back([this] { Work(); });
    }
}

BackgroundWork::~BackgroundWork() {
    // Set before the threads are joined; otherwise clear would wait until every remaining task was
    // worked through.
    stopped = true;
    threads.clear();
}

int BackgroundWork::ThreadsOfThisMachine() {
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    // The library may report 0 when it cannot tell the number of cores, which also gives no
    // threads.
    return cores > 1 ? cores - 1 : 0;
}

bool BackgroundWork::AdvanceTask(std::size_t task, std::int64_t& budget) {
    try {
        return advance(task, budget);
    } catch (...) {
        const std::scoped_lock keeping(failureLock);
        failure = std::current_exception();
        stopped = true;
        return true;
    }
}

void BackgroundWork::Work() {
    // The atomic increment gives each task to one thread alone.
    for (std::size_t task; !stopped && (task = nextTask++) < tasks;) {
        for (bool isFinished = false; !isFinished && !stopped;) {
            std::int64_t budget = STEPS_BETWEEN_LOOKS;
            isFinished = AdvanceTask(task, budget);
        }
        // A task cut short by a stop is not counted as done.
        if (!stopped) {
            ++tasksDone;
        }
    }
}

bool BackgroundWork::Step() {
    if (threads.empty()) {
        std::int64_t budget = stepsPerFrame;
        while (budget > 0 && currentTask < tasks && !stopped) {
            const std::int64_t before = budget;
            const bool isFinished = AdvanceTask(currentTask, budget);
            stepsWorkedHere += before - budget;
            if (isFinished) {
                ++currentTask;
                ++tasksDone;
            }
        }
    }
    {
        const std::scoped_lock reading(failureLock);
        if (failure) {
            // The exchange empties the stored failure, so it is thrown once.
            std::rethrow_exception(std::exchange(failure, nullptr));
        }
    }
    return tasksDone == tasks;
}

bool EachInSteps::Step(std::int64_t budget) {
    for (; next < count && budget > 0; ++next) {
        // With a budget of 100 and items costing 60 each, two items are done and the budget ends
        // at -20.
        budget -= each(next);
    }
    return next < count;
}

Routine InSlices(std::function<bool()> step, std::function<void()> afterFrame) {
    for (FrameShare share; step();) {
        if (share.IsUsedUp()) {
            if (afterFrame) {
                afterFrame();
            }
            co_await NextFrame();
            share = FrameShare();
        }
    }
}
