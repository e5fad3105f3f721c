#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "screens/matchday/HubFixture.h"

namespace {

struct HubMenus : HubFixture {
    Journey player{game};
};

TEST_F(HubMenus, LeavingTheCareerAsksInWords) {
    OpenHub();
    player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFONEXITBUTTON");
    EXPECT_TRUE(game.Shows("TEAM_SAVEQUIT_TITLE"));
    EXPECT_TRUE(game.Shows("TEAM_SAVEQUIT_MESSAGE"));
}

TEST_F(HubMenus, TheDevelopersTestBoxesSpeakInWords) {
    OpenHub();
    for (const char* entry : {"MENU_TEST_INFO_BOX", "MENU_TEST_YESNO_BOX", "MENU_TEST_CUSTOM_BOX"}) {
        player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFON_DEVELOPERMENU");
        game.PressText(entry);
        game.WaitForView("MsgDlgImgView");
        EXPECT_TRUE(game.Shows("MENU_TEST_BOX_TITLE")) << entry;
        game.Press(entry == std::string("MENU_TEST_INFO_BOX") ? "ButtonOK" : "ButtonNo");
        game.WaitForView("TeamMainView");
    }
}

}  // namespace
