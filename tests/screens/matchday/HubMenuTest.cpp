/*
 * Opens the hub's game menu as a player would and checks the question on leaving, the tooltip of
 * the menu's button and the developers' message boxes. The tests begin with OpenHub, since the
 * menu is reached from there, and find texts by their keys.
 */
#include <gtest/gtest.h>

#include "driver/Items.h"
#include "driver/Journey.h"
#include "screens/matchday/HubFixture.h"
#include "ui/quick/GameWindow.h"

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

TEST_F(HubMenus, ATooltipShowsOnlyWhereItCoversNoOtherButton) {
    OpenHub();
    const auto tooltip = [] {
        // The tooltip lies beside the views and not inside one, so it is sought among the children
        // of their common parent.
        const QList<QQuickItem*> canvas = GameWindow::instance->ViewsItem()->parentItem()->childItems();
        return *std::ranges::find(canvas, "tooltip", &QObject::objectName);
    };
    // In portrait the game menu's button stands alone in the header; in landscape buttons and rows surround it.
    for (const auto& [size, shown] : {std::pair{GameDriver::PORTRAIT, true}, {GameDriver::LANDSCAPE, false}}) {
        game.Resize(size);
        game.Hover("zubafonButton");
        EXPECT_EQ(tooltip()->isVisible(), shown) << size.width;
        const QRectF place = Items::AreaInSight(*tooltip());
        const QQuickItem* explained = game.Item("zubafonButton");
        for (QQuickItem* item : Items::Visible(Items::TopRoot())) {
            // A mouse area without a name doesn't count as a control, even if it takes presses.
            // Below, the explained button and the items that contain it are left out, because the
            // tooltip may overlap them.
            const bool isControl = Items::TakesPresses(*item) && item->isEnabled() &&
                                   !(item->inherits("QQuickMouseArea") && item->objectName().isEmpty());
            if (shown && isControl && item != explained && !item->isAncestorOf(explained)) {
                EXPECT_FALSE(place.intersects(Items::AreaInSight(*item))) << Items::PathOf(*item);
            }
        }
    }
}

TEST_F(HubMenus, TheDevelopersTestBoxesSpeakInWords) {
    OpenHub();
    for (const char* entry : {"MENU_TEST_INFO_BOX", "MENU_TEST_YESNO_BOX", "MENU_TEST_CUSTOM_BOX"}) {
        player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFON_DEVELOPERMENU");
        game.PressText(entry);
        game.WaitForView("MsgDlgImgView");
        EXPECT_TRUE(game.Shows("MENU_TEST_BOX_TITLE")) << entry;
        // The std::string makes this compare the characters; two plain pointers would compare
        // addresses. The info box is closed with OK, the other two with No.
        game.Press(entry == std::string("MENU_TEST_INFO_BOX") ? "ButtonOK" : "ButtonNo");
        // The next entry is chosen from the hub's menu again, so the hub has to be back first.
        game.WaitForView("TeamMainView");
    }
}

}  // namespace
