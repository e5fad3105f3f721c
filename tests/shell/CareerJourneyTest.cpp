/*
 * Plays a career through the real screens, from the first start into a second season, and once
 * across a save and a restart. The journey presses the buttons, while the tests read the club and
 * the world to see what came of it.
 */
#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "services/ZubafonOptions.h"
#include "support/SmallWorld.h"

namespace {

/// A coach's career on the real screens, in a world of one small league whose matches run at top speed.
struct CareerJourney : testing::Test {
    void StartCareer() {
        // Comes first, as the options are reached through their instance. The short, fast matches
        // are set before the career begins.
        player.StartToMenu();
        ZubafonOptions& options = *ZubafonOptions::instance;
        options.matchSpeedHuman = options.matchSpeedNoHuman = options.matchSpeedSimulation = 30;
        options.matchDuration = 20;
        club = player.StartCareer("Ana Ribeiro");
    }

    static int Season() { return World::instance->properties.currentSeasonNumber; }

    // Declared before the journey, which keeps hold of it.
    GameDriver game{"EN", [] { return SmallWorld({"ENG", "ESP"}, 8); }};
    Journey player{game};
    Team* club = nullptr;
};

TEST_F(CareerJourney, RunsFromTheFirstStartIntoTheSecondSeason) {
    StartCareer();
    const int first = Season();
    while (Season() == first) {
        player.PlayMatchDay();
    }
    // Taken after the change of season, so that the next match is measured against the new
    // season's count.
    const int played = club->teamSeason.matchesPlayed;
    player.PlayMatchDay();
    EXPECT_EQ(game.TopView(), "TeamMainView");
    EXPECT_GT(club->teamSeason.matchesPlayed, played);
}

TEST_F(CareerJourney, IsSavedRestartedLoadedAndPlayedOn) {
    StartCareer();
    player.PlayMatchDay();
    player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFONSAVEBUTTON");
    game.WaitForView("SaveLoadView");
    player.SaveAs("Road");
    const int played = club->teamSeason.matchesPlayed;

    game.Restart();
    player.StartToMenu();
    player.LoadCareer("Road");
    // The restart replaces the world, so the old pointer must not be used again. The club is found
    // anew through the human coach, while the count was kept as a plain number.
    club = DataManager::instance->allCoaches.FindHumanCoach()->MyTeam();
    EXPECT_EQ(club->teamSeason.matchesPlayed, played);
    player.PlayMatchDay();
    EXPECT_EQ(club->teamSeason.matchesPlayed, played + 1);
}

}  // namespace
