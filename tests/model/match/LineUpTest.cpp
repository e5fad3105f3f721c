/*
 * Checks how a side is picked, remembered and repaired: the strength of a line-up, the computer's
 * choice from a reduced squad, the repeat of the last side, and forced substitutions. A side is
 * spread over the spots on the pitch, the bench and the unused players, and a player may be in one
 * of these at most. PreMatch records the side, ResetMatch clears the current one, and
 * SetGamePlayers then builds the next from that record, so the tests keep to this order.
 */
#include <set>

#include "model/match/MatchFixture.h"

namespace {

struct LineUpTest : MatchFixture {
    // Collects the three lists without removing duplicates, so that a player listed twice can be
    // noticed. Empty spots hold null and are dropped.
    static std::vector<Player*> Listed(const Team* club) {
        const TeamMatch& side = club->teamMatch;
        std::vector<Player*> listed(side.substitutePlayers.begin(), side.substitutePlayers.end());
        listed.insert(listed.end(), side.unusedPlayers.begin(), side.unusedPlayers.end());
        for (const PlayerSpot& spot : side.selectedPlayersSpots) {
            listed.push_back(spot.player);
        }
        std::erase(listed, nullptr);
        return listed;
    }

    static void ExpectEveryFitPlayerListedOnce(const Team* club) {
        const ListOfPlayers fit(club->players, 0, true);
        // The match ignores order but counts entries, so a player who is absent, listed twice or
        // unfit fails it.
        EXPECT_THAT(Listed(club), testing::UnorderedElementsAreArray(fit.begin(), fit.end()));
    }
};

}  // namespace

TEST_F(LineUpTest, ForcesFollowPositionsEmptySpotsGroundAndMorale) {
    Team* club = NewSide();
    const auto forces = [club] {
        club->ComputeAverageAttackDefence();
        return std::tuple(club->attackForce, club->defenseForce, club->inGameAverageSkill);
    };
    club->initLevel = 0;
    club->ChangeMorale(-100);
    LineUpClassic(club, false);
    EXPECT_EQ(forces(), std::tuple(230, 420, 50));

    club->teamMatch.isHome = true;
    club->ChangeMorale(100);
    // A home game with high morale raises both forces by the same factor of 1.21, cut to whole
    // numbers: 230 gives 278.3 and 420 gives 508.2.
    EXPECT_EQ(forces(), std::tuple(278, 508, 50));

    club->teamMatch.isHome = false;
    club->ChangeMorale(-100);
    club->teamMatch.SetPlayer(PlayerList::Selected, 9, nullptr);
    club->teamMatch.SetPlayer(PlayerList::Selected, 10, nullptr);
    // Empty spots count as zero skill and are not skipped: nine players of 50 over eleven spots
    // give 40.9, cut to 40. Losing spots 9 and 10 takes more from the attack than from the
    // defence.
    EXPECT_EQ(forces(), std::tuple(112, 328, 40));
}

TEST_F(LineUpTest, TheComputerFieldsWhateverItHas) {
    // The sizes cover a full bench with one player over, exactly eleven, one short, almost nobody
    // and nobody. Even with no fit player a formation must be set.
    for (const int fit : {22, 11, 10, 2, 0}) {
        Team* club = NewSide();
        for (int i = fit; i < club->players.Count(); ++i) {
            club->players[i]->SetInjured(3);
        }
        club->SetPlayersByBestFormation();
        EXPECT_FALSE(club->teamMatch.GetFormation().IsEmpty());
        EXPECT_EQ(club->teamMatch.NumPlayersOnPitch(), std::min(fit, 11));
        EXPECT_EQ(club->teamMatch.substitutePlayers.Count(), std::clamp(fit - 11, 0, 10));
        ExpectEveryFitPlayerListedOnce(club);
    }
}

TEST_F(LineUpTest, TheLastSideIsRepeatedWithoutTheStandInKeeperAndTheEndOfTheBench) {
    Team* club = NewSide(true);
    // The second right back is the weakest, so the bench leaves him out and he is the open player of his position.
    club->players[3]->skill = 40;
    LineUpClassic(club, true);
    club->SubstitutePlayers(PlayerList::Selected, PlayerList::Substitute, 0, 5);
    club->PreMatch();
    // The line-up and the bench are copied, because ResetMatch and SetGamePlayers change the
    // club's own lists.
    const LineUp last = club->teamMatch.selectedPlayersSpots;
    const ListOfPlayers lastBench = club->lastGameSubstitutePlayers;
    Player* standInKeeper = last[0].player;
    ASSERT_NE(standInKeeper->Position(), PlayerPosition::Keeper);
    ASSERT_FALSE(lastBench.Contains(club->players[3]));
    // Two of the recorded players are gone: one is suspended and the other has left the club.
    last[1].player->SetSuspended(1);
    club->players.Remove(last[10].player);

    club->ResetMatch();
    club->SetGamePlayers();

    EXPECT_EQ(club->teamMatch.GetFormation(), Classic());
    EXPECT_EQ(OnSpot(club, 0)->Position(), PlayerPosition::Keeper);
    // The open right back takes this spot, so here nobody has to come off the bench.
    EXPECT_EQ(OnSpot(club, 1), club->players[3]);
    EXPECT_EQ(OnSpot(club, 10)->Position(), PlayerPosition::LeftWing);
    for (int spot = 2; spot < 10; ++spot) {
        EXPECT_EQ(OnSpot(club, spot), last[spot].player);
    }
    // Keeper and left wing came off the bench, which is then cut from eight to seven; nobody else is open.
    EXPECT_EQ(club->teamMatch.substitutePlayers.Count(), 7);
    EXPECT_TRUE(club->teamMatch.unusedPlayers.IsEmpty());
    const std::vector<Player*> listed = Listed(club);
    // A set drops duplicates, so equal sizes mean that nobody is listed twice.
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), listed.size());
    std::vector<Player*> leftOut;
    for (Player* player : ListOfPlayers(club->players, 0, true)) {
        if (std::ranges::find(listed, player) == listed.end()) {
            leftOut.push_back(player);
        }
    }
    ASSERT_EQ(leftOut.size(), 2U);
    EXPECT_THAT(leftOut, testing::Contains(standInKeeper));
    EXPECT_TRUE(lastBench.Contains(leftOut[0] == standInKeeper ? leftOut[1] : leftOut[0]));
}

TEST_F(LineUpTest, OnlyALastSideWithPlayersAndAFormationIsRepeated) {
    // Each pass wipes one part of the remembered side. Losing the bench doesn't prevent a repeat,
    // but losing the line-up or the formation does.
    enum class Cleared { Nothing, Bench, LineUp, Formation };
    for (const Cleared cleared : {Cleared::Nothing, Cleared::Bench, Cleared::LineUp, Cleared::Formation}) {
        Team* club = NewSide(true);
        LineUpClassic(club, true);
        // A centre back on the right wing and back: only a repeated side puts them there.
        club->SubstitutePlayers(PlayerList::Selected, PlayerList::Selected, 2, 9);
        club->PreMatch();
        Player* centreBack = OnSpot(club, 9);
        if (cleared == Cleared::Bench) {
            club->lastGameSubstitutePlayers.Clear();  // a side of eleven fit players has an empty bench
        } else if (cleared == Cleared::LineUp) {
            club->lastGameSelectedPlayersSpots = {};
        } else if (cleared == Cleared::Formation) {
            club->lastGameFormation = {};
        }

        club->ResetMatch();
        club->SetGamePlayers();

        const bool repeated = cleared == Cleared::Nothing || cleared == Cleared::Bench;
        EXPECT_EQ(club->HasLastGameRecordedFormation(), repeated) << static_cast<int>(cleared);
        // The centre back on the wing is the sign of a repeat, since a newly picked side would not
        // put him there.
        EXPECT_EQ(OnSpot(club, 9) == centreBack, repeated) << static_cast<int>(cleared);
    }
}

TEST_F(LineUpTest, AnInjuredPlayerIsReplacedInHisPositionAndNeverReturns) {
    Match* match = NewMatch();
    Team* club = match->homeTeam;
    Player* injured = OnSpot(club, 2);
    injured->playerMatch.injured = true;
    club->ForcedSubstitutionByComputer(match, 30);

    EXPECT_EQ(OnSpot(club, 2)->Position(), PlayerPosition::Stopper);
    EXPECT_TRUE(OnSpot(club, 2)->playerMatch.played);
    // The injured man must not go to the bench or the unused players, or a later substitution
    // could bring him back.
    EXPECT_THAT(Listed(club), testing::Not(testing::Contains(injured)));
    EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, 4);
    ASSERT_EQ(match->eventList.size(), 2U);
    // Both events are recorded, but neither is one to print.
    EXPECT_EQ(match->GetLastPrintableEvent(), nullptr);
}

TEST_F(LineUpTest, TheGoalIsNeverLeftEmpty) {
    for (const int substitutionsLeft : {1, 0}) {
        Match* match = NewMatch();
        Team* club = match->homeTeam;
        club->teamMatch.numSubstitutionsAvailable = substitutionsLeft;
        OnSpot(club, 0)->playerMatch.SetRedCard(true);
        club->ForcedSubstitutionByComputer(match, 30);

        EXPECT_EQ(club->teamMatch.NumPlayersOnPitch(), 10);
        // With a substitution left, a keeper comes on for a field player. With none, a field
        // player already on the pitch goes in goal. Either way ten men remain, and spot 0 must
        // hold someone, as this line reads his position.
        EXPECT_EQ(OnSpot(club, 0)->Position() == PlayerPosition::Keeper, substitutionsLeft == 1);
        EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, 0);
    }
}
