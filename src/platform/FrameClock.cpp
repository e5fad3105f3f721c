/*
 * Moves game time on frame by frame: due flows resume first, then the end-of-frame actions run,
 * and flows that have ended are dropped last. Between frames it tells how soon the next one is
 * needed.
 */
#include "platform/FrameClock.h"

#include "platform/Flow.h"
#include "platform/Log.h"

FrameShare::FrameShare() {
    const FrameClock* clock = FrameClock::instance;
    start = clock && clock->FrameBegan() ? *clock->FrameBegan() : std::chrono::steady_clock::now();
}

void FrameClock::Step(double seconds) {
    time += seconds;
    deltaTime = seconds;
    frameBegan = std::chrono::steady_clock::now();
    // The deleter runs even for a null pointer, so frameBegan is cleared however Step is left.
    const std::shared_ptr<void> ended(nullptr, [this](void*) { frameBegan.reset(); });

    // Flows started during this frame are appended, and first resume in the next.
    const std::size_t waiting = flows.size();
    // Goes by index, since a flow that starts another may make the vector reallocate.
    for (std::size_t i = 0; i < waiting; ++i) {
        if (flows[i]->SecondsToGo() == 0.0) {
            flows[i]->Run();
        }
    }
    // The list is emptied first; an action queued by one of these waits for the next Step.
    for (const auto& action : std::exchange(endOfFrame, {})) {
        try {
            action();
        } catch (const std::exception& failure) {
            Log::Error("An end-of-frame action failed: {0}", failure.what());
        }
    }
    std::erase_if(flows, [](const auto& flow) { return flow->HasEnded(); });
}

std::optional<double> FrameClock::SecondsToNextWork() const {
    if (!endOfFrame.empty()) {
        return 0;
    }
    std::optional<double> soonest;
    for (const auto& flow : flows) {
        const std::optional<double> seconds = flow->SecondsToGo();
        if (seconds && (!soonest || *seconds < *soonest)) {
            soonest = seconds;
        }
    }
    return soonest;
}
