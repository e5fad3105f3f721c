/*
 * Plays rewarded clips in the driven game and checks what they pay, what they leave in the history
 * and how consent governs them. The tests ask for availability through AdIsOffered, which first
 * steps the game, and run clips by passing game time measured against CLIP_SECONDS. The history is
 * one preference string of times joined by bars, so a test can seed it beforehand and count its
 * entries afterwards.
 */
#include <QByteArray>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "online/AdsConsent.h"
#include "online/AdsManager.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "screens/matchday/HubFixture.h"
#include "services/ListOfParameters.h"
#include "services/ZubafonOptions.h"
#include "shell/ads/AdClipView.h"

namespace {

bool AdIsOffered(GameDriver& game) {
    game.Step(3);
    return AdsManager::instance->IsRewardedAdAvailable();
}

TEST(Ads, OnlyAClipWatchedToItsEndIsRewardedAndCountsTowardsTheDailyFive) {
    GameDriver game;
    const auto hoursAgo = [](int hours) {
        return DateTime::UtcNow().AddSeconds(-3600LL * hours).ToString("yyyy-MM-dd HH:mm:ss");
    };
    // Four of these times lie within the last day (1, 2, 3 and 23 hours), so one clip is left of
    // the five. The damaged entry and the one 25 hours old must not count, and both are gone from
    // the five entries read at the end.
    Preferences::instance->SetString(
        "RewardedAdsHistory",
        Text::Join({hoursAgo(1), "damaged", hoursAgo(2), hoursAgo(3), hoursAgo(23), hoursAgo(25)}, "|"));
    int rewards = 0;
    ASSERT_TRUE(AdIsOffered(game));
    AdsManager::instance->ShowRewardedAd([&] { ++rewards; });
    game.PassSeconds(AdClipView::CLIP_SECONDS - 1);
    // Leaving a second early pays nothing, and the next offer shows that the broken-off clip did
    // not use up the last place either.
    game.Back();
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(AdIsOffered(game));
    AdsManager::instance->ShowRewardedAd([&] { ++rewards; });
    game.PassSeconds(AdClipView::CLIP_SECONDS + 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(game.TopView(), "");
    game.Restart();
    EXPECT_FALSE(AdIsOffered(game));
    EXPECT_EQ(Text::Split(Preferences::instance->GetString("RewardedAdsHistory"), '|').size(), 5U);
}

TEST(Ads, InEuropeTheServiceWaitsForAnAnswerWhichTheOptionsCanChange) {
    // Set before the driver is built, so that the game starts with a European locale. The variable
    // belongs to the whole process, hence the guard that puts it back for later tests.
    qputenv("LC_ALL", "pt_PT.UTF-8");
    const auto restore = qScopeGuard([] { qputenv("LC_ALL", "C.UTF-8"); });
    GameDriver game;
    AdsManager::instance->Start();
    game.PressText("GEN_MORE_INFO");
    game.Press("okButton");
    // Reading the information and closing it is no answer, so the ads stay off until a button of
    // the question itself is pressed.
    EXPECT_FALSE(AdsManager::instance->AreAdsInitialized());
    EXPECT_FALSE(AdIsOffered(game));

    game.Press("noButton");
    EXPECT_TRUE(AdIsOffered(game));
    // A refusal still starts the service and lets clips be offered, but without consent.
    EXPECT_FALSE(AdService::instance->HasConsent());

    ListOfParameters form;
    ZubafonOptions::instance->ManageOptions({Util::ManageOption::CreateParameter, &form});
    form.FindParameterById("adsConsent")->OnValueChanged(true);
    EXPECT_TRUE(AdService::instance->HasConsent());
    game.Restart();
    EXPECT_TRUE(AdsConsent::PersonalizedAdsAccepted());
    EXPECT_TRUE(AdIsOffered(game));
}

struct AdsInTheHub : HubFixture {};

TEST_F(AdsInTheHub, OneClipHealsAPlayerAndAnotherLiftsHisSuspension) {
    OpenHub();
    Player* player = club->players[0];
    player->SetInjured(12);
    player->SetSuspended(2);
    ASSERT_TRUE(AdIsOffered(game));
    game.Press("players/" + std::to_string(game.FindRow("players", player->GetName())));
    // The second cure is offered in the same details, once the next clip has loaded.
    for (const char* condition : {"PLAYER_INJURED", "PLAYER_SUSPENDED"}) {
        ASSERT_TRUE(AdIsOffered(game)) << "The next clip has loaded";
        game.Wheel("rows", 5);
        game.PressText(condition);
        game.Press("yesButton");
        game.PassSeconds(AdClipView::CLIP_SECONDS + 1);
        game.Press("okButton");
        EXPECT_EQ(game.TopView(), "PlayerDetailsView") << condition;
    }
    game.Back();
    // Neither count is cleared by the other's clip, so the sum reaches zero after two clips, which
    // also leave two entries in the history.
    EXPECT_EQ(player->Injured() + player->Suspended(), 0);
    EXPECT_EQ(Text::Split(Preferences::instance->GetString("RewardedAdsHistory"), '|').size(), 2U);
}

}  // namespace
