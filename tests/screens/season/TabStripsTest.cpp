/*
 * Guards the order of the world's competitions against the screens that show them as tabs. The
 * list is sorted by falling name, its pointers are copied, then three screens are opened and
 * closed, two of them with a press on another country. At the end the list must hold the same
 * pointers in the same places.
 */
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "ui/ScreenController.h"

namespace {

// Copies the pointers, so the result stays as a snapshot even if the list is sorted afterwards.
std::vector<Competition*> Listed(const ListOfCompetitions& competitions) {
    return {competitions.begin(), competitions.end()};
}

}  // namespace

TEST(TabStrips, SortTheirOwnCopyAndLeaveTheWorldsCompetitionsInTheirOrder) {
    GameDriver game;
    Team* club = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro"}, .superLeague = true});
    ListOfCompetitions& all = World::instance->allCompetitions;
    // Far from the order of the strips, so that a strip sorting this list would show.
    all.Sort([](const Competition* first, const Competition* second) { return first->GetName() > second->GetName(); });
    const std::vector<Competition*> before = Listed(all);
    Competition* league = club->FindCompetition(CompetitionType::NationalLeague);
    RoutineOwner routines;

    routines.Start(Screens().ShowStandingsView(league, 0, club));
    game.Press("countryTabs/1");
    game.Back();
    routines.Start(Screens().ShowBestStrikersView(league, 0));
    game.Press("countryTabs/1");
    game.Back();
    Screens().ShowCupDrawView(club->FindCompetition(CompetitionType::NationalCup), club);
    game.Back();
    EXPECT_EQ(Listed(all), before);
}
