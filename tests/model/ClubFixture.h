#pragma once

#include <gmock/gmock.h>

#include "model/world/WorldObjects.h"
#include "support/TestServices.h"

/// A bare world for tests of a few hand-made clubs. Players are foreigners and play fair, so that no bonus blurs a
/// formula; a club has no coach until a test appoints one.
struct ClubFixture : testing::Test {
    Player* NewPlayer(PlayerPosition position = PlayerPosition::Midfield, int skill = 50,
                      std::string_view name = "Ana") {
        return world.allPlayers.Create(name, false, position, PlayerBehaviour::FairPlay, abroad, skill);
    }

    /// Keepers come first in the squad; all others are midfielders of skill 50, each on a salary of 8,600.
    Team* NewClub(std::int64_t money = 0, int keepers = 2, int fieldPlayers = 18) {
        ListOfPlayers squad;
        for (int i = 0; i < keepers + fieldPlayers; ++i) {
            squad.Add(NewPlayer(i < keepers ? PlayerPosition::Keeper : PlayerPosition::Midfield));
        }
        const std::string name = fmt::format("Club {0}", world.allTeams.Count() + 1);
        Team* club = world.allTeams.Create(name, 0, name, "", Color{}, Color{}, 50, squad, home, nullptr);
        club->ComputeAverageSkill();
        club->teamBank.AddMoney(money);
        return club;
    }

    Coach* Appoint(Team* club, bool human) {
        Coach* coach = world.allCoaches.Create("Coach", 50, human);
        club->SetCoach(coach);
        return coach;
    }

    /// The club's counters and links agree with its squad, once all transfers have gone through.
    static void ExpectInStep(const Team* club) {
        PositionCounts counted;
        for (const Player* player : club->players) {
            ++counted[player->Position()];
            EXPECT_EQ(player->MyTeam(), club);
        }
        EXPECT_EQ(club->NumPlayersInSquad(), counted);
        EXPECT_EQ(club->NumPlayersAccountable(), counted);
        EXPECT_EQ(club->NumPlayersTotal(), counted.Total());
        EXPECT_EQ(club->NumPlayersField(), counted.Total() - counted[PlayerPosition::Keeper]);
        EXPECT_EQ(club->GetTotalSalaries(), club->players.TotalSalaries());
    }

    TestServices services;
    World world;
    Country* home = world.allCountries.Create();
    Country* abroad = world.allCountries.Create();
};
