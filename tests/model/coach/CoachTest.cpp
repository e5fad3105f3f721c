/*
 * Checks when a coach can be fired, which reason the hiring check reports first and what the end
 * of a season leaves of the coach's events. The first two tests step over one limit at a time, so
 * a changed limit or order shows up as a single wrong answer.
 */
#include "model/ClubFixture.h"

namespace {

using Coaches = ClubFixture;

TEST_F(Coaches, LowMoraleAfterEnoughMatchesCostsTheJob) {
    struct Case {
        bool human;
        int matches;
        int morale;
        bool coachUnion;
        bool fired;
    };
    // Ten matches are needed before low morale counts. The limit is 45 for a computer coach and 35
    // for a human one, and coachUnion protects even a human at morale 0.
    for (const Case& test : {Case{false, 10, 45, false, true},
                             {false, 10, 46, false, false},
                             {false, 9, 0, false, false},
                             {true, 10, 35, false, true},
                             {true, 10, 36, false, false},
                             {true, 10, 0, true, false}}) {
        Team* club = NewClub();
        Coach* coach = Appoint(club, test.human);
        coach->matchesInTeam = test.matches;
        // ChangeMorale takes a difference, so the present morale is subtracted from the wanted
        // one.
        club->ChangeMorale(test.morale - club->Morale());
        services.options.extras.coachUnion = test.coachUnion;
        EXPECT_EQ(coach->CanFire(), test.fired) << test.human << ' ' << test.matches << ' ' << test.morale;
    }
}

// Each step removes the reason just reported, so the next answer shows which test comes after it.
TEST_F(Coaches, TheHiringTestsAnswerInTheirOrder) {
    using enum CanHireCoach;
    Team* offering = NewClub();
    Team* own = NewClub();
    Coach* coach = Appoint(own, false);
    coach->mySkill = 24.9;
    EXPECT_EQ(coach->CheckCanHire(offering, {}), MatchesInTeamNotEnough);
    coach->matchesInTeam = 10;
    own->ChangeMorale(19);
    EXPECT_EQ(coach->CheckCanHire(offering, {}), MoraleTooLow);
    own->ChangeMorale(1);
    EXPECT_EQ(coach->CheckCanHire(offering, {}), MySkillTooLow);
    // MustFire passes over the skill test that has just failed at 24.9.
    EXPECT_EQ(coach->CheckCanHire(offering, {FireCoach::MustFire}), OK);
    coach->mySkill = 25;
    EXPECT_EQ(coach->CheckCanHire(offering, {FireCoach::Unemployed}), UnemployedOnlyAllowed);
    coach->human = true;
    EXPECT_EQ(coach->CheckCanHire(offering, {FireCoach::AcceptHuman}), NotInNationalLeague);
}

TEST_F(Coaches, ASeasonsRankingPointsCountOnce) {
    Coach* coach = Appoint(NewClub(), true);
    coach->AddEvent(CoachEventType::AwayWin);
    coach->onVacation = true;
    coach->AddEvent(CoachEventType::HomeWin);
    // Empties the event list, yet the 3 points remain and are still due to be sent.
    coach->EndOfSeason();
    EXPECT_EQ(coach->CurrentSocialPoints(), 3);
    EXPECT_TRUE(coach->ShallSendSocialPoints(true, false));
    EXPECT_FALSE(coach->HasEvents());
}

}  // namespace
