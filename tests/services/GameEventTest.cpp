/*
 * Pins down how an event with an optional value serves its listeners. A listener without a
 * parameter hears raises with and without a value, while one that takes a bool receives the value
 * itself. A value that no bool listener takes is logged but still remembered.
 */
#include <gmock/gmock.h>

#include "services/GameEvent.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(GameEvent, AValueWithNobodyToTakeItIsLoggedKeptAndStillTellsWhoListensToEveryRaise) {
    OnBannerAdToggle banner;
    LogCapture log;
    int raises = 0;
    const Subscription everyRaise = banner.Subscribe([&] { ++raises; });

    banner.Raise(true);
    // The parameterless listener is called, yet does not count as a taker of the value, hence the
    // message.
    EXPECT_THAT(log.Take(), ElementsAre("No subscribers for event of type bool"));
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(banner.TryGetLastValue(), true);
    EXPECT_FALSE(banner.WasNoParamEventRaised());

    banner.Raise();
    EXPECT_EQ(raises, 2);
    EXPECT_TRUE(banner.WasNoParamEventRaised());
    // Clearing forgets the value and the flag but not the subscription, so the next raise still
    // counts to 3.
    banner.ClearLastValues();
    EXPECT_EQ(banner.TryGetLastValue(), std::nullopt);
    EXPECT_FALSE(banner.WasNoParamEventRaised());
    banner.Raise();
    EXPECT_EQ(raises, 3);
}

TEST(GameEvent, AListenerSubscribedTwiceHearsTwiceUntilBothSubscriptionsGo) {
    OnBannerAdToggle banner;
    LogCapture log;
    std::vector<bool> heard;
    const auto listener = [&](bool shown) { heard.push_back(shown); };
    Subscription first = banner.Subscribe(listener);
    Subscription second = banner.Subscribe(listener);

    banner.Raise(true);
    // Dropping one of two equal subscriptions removes just that one: true is heard twice, false
    // once.
    first.reset();
    banner.Raise(false);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_THAT(log.Take(), IsEmpty());

    second.reset();
    banner.Raise(true);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_THAT(log.Take(), ElementsAre("No subscribers for event of type bool"));
}

}  // namespace
