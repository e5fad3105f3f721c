#pragma once

#include <memory>

#include "engine/DataManager.h"
#include "engine/GameManager.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/world/WorldObjects.h"
#include "support/CareerSetup.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"
#include "support/WindowlessScreens.h"

/// The whole game without a window, played in named steps by the real season loop. Automatic saving starts off.
///
///     TestCareer career;
///     career.NewGame({.humanCoaches = {"Ana"}});
///     career.PlayDays(3);
///
/// Between steps the loop stands at the start of a day: its matches are paired and no club is prepared. A step that
/// cannot be finished throws, with the last error logged.
class TestCareer : public TestServices {
public:
    explicit TestCareer(DbTeams teams = SmallWorld(), std::uint64_t seed = 1);

    /// Builds the world and its competitions, but begins no season.
    void SetUp(const CareerSetup& setup = {});
    /// Starts a season loop in place of the running one, as the scene "Game" does; loading a career runs this too.
    void EnterGame();
    void NewGame(const CareerSetup& setup = {});

    /// Days that the options leave out pass without being counted.
    void PlayDays(int days);
    /// To the first day of a later season.
    void PlaySeasons(int seasons);
    void RunUntil(const std::function<bool()>& done);

    Coach* Human(int index = 0) const { return data.allCoaches.GetAllHumanCoaches().At(index); }
    Team* HumanClub(int index = 0) const { return Human(index)->MyTeam(); }
    int Season() const { return data.properties.currentSeasonNumber; }
    int Day() const { return data.properties.gameDay.currentCalendarDay; }
    const GlobalCalendarEntry& Today() const { return data.properties.globalCalendar[Day()]; }

    WindowlessScreens screens;
    LoadAndSavingTeams store;
    DataManager data;
    std::unique_ptr<GameManager> game;

private:
    std::string lastError;
    Subscription errors;
};
