#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "online/ZubCrash.h"

TEST(Menu, AsksOnceForUsageInformationAndKeepsARefusal) {
    GameDriver game;
    Journey(game).StartToMenu();
    game.Press("playButton");
    game.WaitForView("ParametersView");
    game.Press("hasSendPermission");
    game.Press("backButton");
    EXPECT_FALSE(ZubCrash::instance->hasSendPermission);

    game.Restart();
    Journey(game).StartToMenu();
    EXPECT_FALSE(ZubCrash::instance->hasSendPermission);
    EXPECT_TRUE(ZubCrash::instance->hasAskedSendPermission);
    game.Press("playButton");
    EXPECT_NE(game.TopView(), "ParametersView");
}
