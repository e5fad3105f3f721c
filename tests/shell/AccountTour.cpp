/*
 * Shoots the account screen and a rewarded ad. Entering a name with no server to answer must close
 * the screen and leave no view on top.
 */
#include "driver/Tour.h"
#include "online/AdsManager.h"
#include "ui/ScreenController.h"

TEST_F(Tour, AccountWithoutServer) {
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, {});
    Shoot("name");
    game.TypeText("Ana");
    game.PressKey(GameDriver::Key::Enter);
    EXPECT_EQ(game.TopView(), "");
}

TEST_F(Tour, AdClip) {
    game.WaitUntil([] { return AdsManager::instance->IsRewardedAdAvailable(); });
    AdsManager::instance->ShowRewardedAd({});
    game.PassSeconds(1.5);
    Shoot();
}
