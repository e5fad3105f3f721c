/*
 * Checks how one dismissal sets coaches moving between clubs, and how the human coach's refusal
 * stops that. Settle prepares a club, Analyse runs the routine and returns the news it made, and
 * the tests then look at who coaches which club.
 */
#include <gmock/gmock.h>

#include "engine/CoachFireAndHire.h"
#include "model/world/WorldObjects.h"
#include "support/TestCareer.h"

using testing::ElementsAre;

namespace {

struct CoachMarket : testing::Test {
    CoachMarket() {
        career.NewGame({.humanCoaches = {"Ana"}});
        unemployed = career.data.allCoaches.GetAllUnemployedCoaches()[0];
    }

    /// Another club of the human coach's division.
    Team* Rival(int index) const {
        const ListOfTeams& teams = career.HumanClub()->GetLeagueDivision(CompetitionType::NationalLeague)->teams;
        return teams.GetAllNonHumanTeams()[index];
    }

    // ChangeMorale takes a difference, so the target is turned into one: from 50 to 45 it passes
    // -5. The flag makes the club due for analysis and is set again before a repeated run.
    static void Settle(Team* club, int morale, int averageSkill) {
        club->MyCoach()->matchesInTeam = 10;
        club->MyCoach()->mySkill = averageSkill;
        club->ChangeMorale(morale - club->Morale());
        club->averageSkill = averageSkill;
        club->shallAnalyseCoachDismiss = true;
    }

    std::vector<CoachNewsType> Analyse() {
        career.data.properties.coachEventNews.Clear();
        const RoutineHandle run = career.scenes.routines.Start(CoachFireAndHire::instance->AnalyseCoachDismiss());
        // The routine has to finish within Start, since nothing here steps it further.
        EXPECT_FALSE(run.IsRunning());
        std::vector<CoachNewsType> news;
        for (const CoachEventNews& item : career.data.properties.coachEventNews) {
            news.push_back(item.GetNewsType());
        }
        return news;
    }

    TestCareer career;
    Coach* unemployed = nullptr;  ///< Had the human coach's club before him.
};

TEST_F(CoachMarket, ADismissalSetsOffAChainThatEndsWithAnUnemployedCoach) {
    Team* firing = Rival(0);
    Team* smaller = Rival(1);
    Settle(firing, 45, 60);
    Settle(smaller, 70, 45);
    Coach* fired = firing->MyCoach();
    Coach* moving = smaller->MyCoach();
    unemployed->mySkill = 30;

    // The order is that of the chain: a dismissal, an invitation to the smaller club's coach, and
    // an unemployed coach for the place he leaves.
    EXPECT_THAT(Analyse(), ElementsAre(CoachNewsType::Fired, CoachNewsType::Invited, CoachNewsType::Hired));
    EXPECT_EQ(moving->MyTeam(), firing);
    EXPECT_EQ(unemployed->MyTeam(), smaller);
    EXPECT_EQ(fired->MyTeam(), nullptr);
    EXPECT_FALSE(fired->tryingToFire);
}

TEST_F(CoachMarket, ARefusedInvitationDropsItsChainAndIsNotRepeated) {
    Team* firing = Rival(0);
    Team* own = career.HumanClub();
    Settle(firing, 45, 60);
    Settle(own, 70, 45);
    unemployed->mySkill = 30;
    career.screens.acceptsInvitations = false;
    // The refusal cancels the dismissal's news too, not just the invitation.
    EXPECT_THAT(Analyse(), ElementsAre());
    EXPECT_EQ(unemployed->MyTeam(), nullptr);

    career.screens.acceptsInvitations = true;
    Settle(firing, 45, 60);
    // He would accept now, but the remembered refusal keeps him from being asked until it is
    // cleared below.
    EXPECT_THAT(Analyse(), ElementsAre());

    career.Human()->refusedInvitations.Clear();
    Settle(firing, 45, 60);
    // Both clubs search from the first candidate again, whatever the earlier runs left.
    firing->findSubstituteCoachStartingIndex = own->findSubstituteCoachStartingIndex = 0;
    Analyse();
    EXPECT_EQ(career.HumanClub(), firing);
    EXPECT_EQ(unemployed->MyTeam(), own);
}

}  // namespace
