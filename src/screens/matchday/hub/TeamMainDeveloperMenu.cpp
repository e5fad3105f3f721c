// The hub's developer menu, which brings up screens and reports that are hard to reach in play.

#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "online/CoachPoints.h"
#include "online/ZubCrash.h"
#include "platform/DateTime.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/MsgDlgView.h"

namespace {

// Any team will do for the sample; `ShowSampleEndOfSeason` lowers the index in a small world.
constexpr int SAMPLE_BEST_ATTACK_INDEX = 3;

Routine ShowSampleEndOfSeason() {
    const World& world = *World::instance;
    Team* bestAttack = world.allTeams[std::min(SAMPLE_BEST_ATTACK_INDEX, world.allTeams.Count() - 1)];
    return Screens().ShowEndSeasonView(world.allCompetitions[0], bestAttack, 0);
}

// Points go to the server only if the player takes part in the world ranking; otherwise a message
// tells why nothing was sent.
void SendRankingPoints() {
    if (ZubafonOptions::instance->playWorldRanking) {
        CoachPoints::instance->UpdateCoachPointsInServer(false, true, true);
    } else {
        Screens().ShowToastMessage("ERROR_WORLD_RANKING_NOT_AUTHORIZED");
    }
}

}  // namespace

TeamMainView::MenuItems TeamMainView::DeveloperMenu() {
    // Unlocks the players of the coach's own team, then resets the view to match.
    const auto unlockAll = [this] {
        std::ranges::for_each(myTeam->players, &Player::Unlock);
        ResetView();
    };
    // The time in the message tells one test report from the next.
    const auto sendError = [this] {
        routines.Start(ZubCrash::SendError(0, "TeamMain", "Test. " + DateTime::Now().ToString("HH:mm:ss")));
    };
    // Makes an action rather than running one: `test(MsgDlgType::Info)` gives a closure that holds
    // its own copy of the type and starts the box when the item is chosen.
    const auto test = [this](MsgDlgType type) { return [this, type] { routines.Start(TestMessageBox(type)); }; };
    return {
        {"TEAM_DUMPMENU", "data_usage", [this] { ShowMenu(Menu::Dump); }},
        {"MENU_COACH_NEWS", "article", [this] { routines.Start(Screens().ShowSimulatedCoachNews()); }},
        {"ENDOFSEASON_TITLE", "emoji_events", [this] { routines.Start(ShowSampleEndOfSeason()); }},
        {"MENU_UNLOCK_ALL_PLAYERS", "lock_open", unlockAll},
        {"MENU_SEND_ERROR", "error", sendError},
        {"MENU_SEND_CRASHINFO", "bug_report", [this] { routines.Start(ZubCrash::instance->SendCrashInfo(true)); }},
        {"MENU_TEST_INFO_BOX", "chat", test(MsgDlgType::Info)},
        {"MENU_TEST_YESNO_BOX", "chat", test(MsgDlgType::YesNo)},
        {"MENU_TEST_CUSTOM_BOX", "chat", test(MsgDlgType::Custom)},
        {"MENU_SEND_RANKING_POINTS", "cloud_upload", SendRankingPoints},
    };
}

// Only the custom type brings its own buttons; for the others the list stays empty. The "Team"
// button also carries an action, which tries out a button that does more than answer.
Routine TeamMainView::TestMessageBox(MsgDlgType type) {
    std::vector<DlgViewButtonInfo> buttons;
    if (type == MsgDlgType::Custom) {
        buttons = {{"", "Yes", MsgDlgReturn::Yes},
                   {"", "No", MsgDlgReturn::No},
                   {"", "Team", MsgDlgReturn::Custom1, false, WhileOpen([this] { OpponentPressed(); })}};
    }
    // The routine waits here until the box is answered. The answer goes into an object that nobody
    // reads, as the test is about the look and the buttons.
    co_await Open<MsgDlgImgView>(type, Translate("MENU_TEST_BOX_TITLE"), Translate("MENU_TEST_BOX_TEXT"), "code",
                                 Sound::None, std::make_shared<MsgDlgReturnObj>(), buttons)
        ->WaitForInput();
}
