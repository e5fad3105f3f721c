/*
 * Runs coroutines under a clock that the tests step by hand and checks when they wait, go on, fail
 * and end. An owner starts the routines, and a frame passes only with a call to Step, so no test
 * waits for real time. What a routine did is read from locals that its lambda captured.
 */
#include <gmock/gmock.h>

#include "platform/FrameClock.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

RoutineOf<int> Double(int value) {
    co_await Until([] { return true; });
    co_return value * 2;
}

Routine FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("offside");
}

struct RoutineTest : testing::Test {
    // Declared before the owner and so destroyed after it: the owner can end its routines while
    // the clock still exists.
    FrameClock clock;
    RoutineOwner owner;
};

TEST_F(RoutineTest, WhatNeverWaitsCostsNoFrameAndNoStack) {
    int sum = 0;
    const RoutineHandle handle = owner.Start([&]() -> Routine {
        // No frame is stepped here, so all 200,000 rounds of 2 must be summed before Start
        // returns. If each round resumed the next from within its own call, this many would
        // exhaust the stack.
        for (int i = 0; i < 200'000; ++i) {
            sum += co_await Double(1);
        }
    });
    EXPECT_EQ(sum, 400'000);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsEndOnTimeAndTheClockKnowsWhenWorkIsDue) {
    bool whistle = false;
    int stage = 0;
    owner.Start([&]() -> Routine {
        co_await Seconds(1);
        stage = 1;
        co_await Until([&] { return whistle; });
        stage = 2;
    });
    clock.Step(0.75);
    EXPECT_EQ(stage, 0);
    // These fractions are exact in binary, so 1 - 0.75 equals 0.25 without a tolerance.
    EXPECT_EQ(clock.SecondsToNextWork(), 0.25);
    clock.Step(0.25);
    EXPECT_EQ(stage, 1);
    // An Until has no due time, so a false condition foretells nothing. Once it is true, work is
    // due at once, yet the routine moves on only with the next Step.
    EXPECT_EQ(clock.SecondsToNextWork(), std::nullopt);
    whistle = true;
    EXPECT_EQ(clock.SecondsToNextWork(), 0.0);
    clock.Step();
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenWhenItDeletesTheOwnerItself) {
    const auto held = std::make_shared<int>(0);
    auto doomed = std::make_unique<RoutineOwner>();
    // The first routine to run destroys the owner of both, which must end the second before it
    // counts and the first at its next wait, hence 1.
    for (int i = 0; i < 2; ++i) {
        doomed->Start([&doomed, held]() -> Routine {
            co_await NextFrame();
            ++*held;
            doomed.reset();
            co_await NextFrame();
            ++*held;
        });
    }
    clock.Step();
    clock.Step();
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AFailureReachesTheAwaitingRoutineOrElseTheLog) {
    LogCapture log;
    bool caught = false;
    owner.Start([&]() -> Routine {
        try {
            co_await FailNextFrame();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    // Nobody awaits this one, so it alone may reach the log.
    owner.Start(FailNextFrame());
    clock.Step();
    EXPECT_TRUE(caught);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("offside")));
}

TEST_F(RoutineTest, ASceneEndsTheRoutinesOfTheOneBefore) {
    SceneManager scenes;
    std::vector<std::string> events;
    scenes.Register("Menu", [&] { events.emplace_back("menu"); });
    scenes.Register("Game", [&] { events.emplace_back("game"); });
    const Subscription watching = scenes.unloading.Subscribe([&] { events.emplace_back("unload"); });
    const RoutineHandle old = scenes.routines.Start([]() -> Routine { co_await Seconds(60); });

    scenes.LoadScene("Menu");
    // Both loads are asked for within one frame; the Step carries out only the last, so "menu"
    // never appears.
    scenes.LoadScene("Game");
    EXPECT_TRUE(old.IsRunning());
    clock.Step();
    EXPECT_FALSE(old.IsRunning());
    EXPECT_THAT(events, ElementsAre("unload", "game"));
}

}  // namespace
