/*
 * Sets up new careers on the league and club choice screens, and checks that the sizes chosen
 * there agree with the warnings, the stored options and the world that is built. The fixture opens
 * the new game screen on three countries of 12, 8 and 1 clubs, and both tests draw their numbers
 * from these. From there a test moves the size sliders, confirms, and compares the screen with
 * DataManager's teams and competitions.
 */
#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "model/coach/Coach.h"
#include "model/world/WorldObjects.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "support/SmallWorld.h"

using testing::Contains;

namespace {

/// A new career set up on the real screens, in a world of a large country, a small one and one with a single club.
struct NewGame : testing::Test {
    // Runs before each test. The options are set before the screen opens, because it takes its
    // first sizes from them.
    NewGame() {
        player.StartToMenu();
        ZubafonOptions& options = *ZubafonOptions::instance;
        options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::NationalLeague)] = 14;
        options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::SuperLeague)] = 20;
        options.playSuperLeague = true;
        player.OpenNewGame();
    }

    // Finds the row by name at each call, so the tests do not depend on the order of the
    // countries.
    std::string Country(const char* name) { return "countries/" + std::to_string(game.FindRow("countries", name)); }
    std::string Counted(int countries, int clubs) {
        return Translate("GEN_TEAMS_COUNTRIES_SELECTED", countries, std::to_string(clubs));
    }
    // Goes by the club's country, so a club waiting outside the divisions still counts as having a
    // league. The result is null where the country has none.
    static Competition* League(const Team* club) {
        return DataManager::instance->allCompetitions.FindCompetition(CompetitionType::NationalLeague, club->country);
    }

    // Must stay above player, which is built from it: members are initialised in the order of
    // their declaration.
    GameDriver game{"EN", [] { return UnevenWorld({{"ENG", 12}, {"ESP", 8}, {"ITA", 1}}); }};
    Journey player{game};
};

TEST_F(NewGame, ChecksTheChoiceAndWarnsOfCountriesTooSmallForALeague) {
    // One club cannot make a league, so Italy can't be chosen and is left out of the count below:
    // 12 and 8 make 20 clubs in two countries.
    EXPECT_FALSE(game.IsEnabled(Country("Italy")));
    EXPECT_TRUE(game.IsVisible(Country("Italy") + "/alertIcon"));
    // The stored 14 is more than even England's 12 clubs can fill, and the screen shows 2 instead.
    EXPECT_EQ(game.Property("nationalLeague/size", "text"), "2");
    EXPECT_TRUE(game.Shows(Counted(2, 20)));

    game.Press("selectAllToggle");
    EXPECT_TRUE(game.Shows(Counted(0, 0)));
    game.Press("yesButton");
    EXPECT_TRUE(game.Shows("MENU_GAME_NOT_PLAYABLE"));
    game.Press("okButton");

    game.Press(Country("Spain"));
    // The slider counts steps, not clubs: from 2 clubs upwards in twos, step 4 gives 2 + 4 * 2 =
    // 10. Spain's 8 fall short, and with no other country chosen there is no game to play.
    game.Slide("nationalLeague/sizeSlider", 4);
    EXPECT_EQ(game.Property("nationalLeague/size", "text"), "10");
    EXPECT_TRUE(game.IsVisible(Country("Spain") + "/alertIcon"));
    game.Press("yesButton");
    EXPECT_TRUE(game.Shows("MENU_GAME_NOT_PLAYABLE"));
    game.Press("okButton");

    game.Press("selectAllToggle");
    EXPECT_FALSE(game.IsVisible(Country("England") + "/alertIcon"));
    game.Slide("superLeague/sizeSlider", 7);
    EXPECT_TRUE(game.IsVisible(Country("Spain") + "/alertIcon"));
    game.Press("yesButton");
    // England's 12 clubs fill a league of 10, so the game can be played. Spain is now only a
    // warning that the player may accept.
    ASSERT_EQ(game.TopView(), "LeagueAlertPopUp");
    EXPECT_THAT(game.Texts("countries"), Contains("Spain"));
    game.Press("yesButton");
    // CoachesView can be open while the loading screen still covers it, so both conditions are
    // needed before the world is read.
    game.WaitUntil([this] { return game.IsOpen("CoachesView") && game.TopView() != "LoadingView"; }, "the world");

    const ZubafonOptions& options = *ZubafonOptions::instance;
    EXPECT_EQ(options.newGameCountries, "ENG;ESP;");
    EXPECT_EQ(options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::NationalLeague)], 10);
    EXPECT_EQ(options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::SuperLeague)], 18);
    const ListOfTeams& clubs = DataManager::instance->allTeams;
    // Italy's single club is not in the world. Spain's 8 are, but without a league, which leaves
    // England's 12.
    EXPECT_EQ(clubs.Count(), 20);
    EXPECT_EQ(clubs.Where([](const Team* club) { return League(club) != nullptr; }).Count(), 12);
}

TEST_F(NewGame, ACoachMayChooseAClubWaitingOutsideTheLeagueButNotOneThatAnotherCoachHasChosen) {
    // Step 3 makes a league of 8, so 4 of England's 12 clubs are left waiting.
    game.Slide("nationalLeague/sizeSlider", 3);
    game.Press("yesButton");
    player.NameCoach("Ana Ribeiro");
    game.Press("yesButton");
    game.PassSeconds(1);

    const Competition* english = DataManager::instance->allCompetitions.FindFirst(
        [](const Competition* competition) { return competition->competitionType == CompetitionType::NationalLeague; });
    ASSERT_EQ(english->supernumeraryTeams.Count(), 4);
    const Team* waiting = english->supernumeraryTeams.At(0);
    game.Press("teams/" + std::to_string(game.FindRow("teams", waiting->ShortName())));
    // Choosing a waiting club moves it into the last division and off the waiting list.
    EXPECT_EQ(waiting->MyDivision(english), english->divisions.Last());
    EXPECT_FALSE(english->supernumeraryTeams.Contains(waiting));

    game.Press("addButton");
    player.NameCoach("Bruno");
    // No answer is pressed this time: the question about choosing a club comes for the first
    // coach, and the second goes straight to the list.
    game.PassSeconds(1);
    const std::string taken = "teams/" + std::to_string(game.FindRow("teams", waiting->ShortName()));
    EXPECT_TRUE(game.IsVisible(taken + "/humanIcon"));
    // Pressing a taken club does nothing: the list stays open and no second coach appears until a
    // free club is pressed.
    game.Press(taken);
    EXPECT_TRUE(game.IsVisible("teams"));
    EXPECT_EQ(DataManager::instance->allCoaches.GetAllHumanCoaches().Count(), 1);
    game.Press("teams/" + std::to_string(game.FindRow("teams", english->divisions.At(0)->teams.At(0)->ShortName())));
    EXPECT_EQ(game.RowCount("coaches"), 2);
}

}  // namespace
