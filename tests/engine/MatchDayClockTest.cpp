/*
 * Plays whole match days and checks how long a tie lasts, when a shootout ends and how hurt or
 * sent-off players leave the pitch. NewMatch adds matches to world.allMatches, PlayDay runs the
 * clock over them until all are finished, and the finished ones are then found in
 * world.recordedMatches, where the tests read their event lists. Options must be set before
 * PlayDay, which plays the day through in one call.
 */
#include "engine/MatchDayClock.h"
#include "model/match/MatchFixture.h"
#include "support/WindowlessScreens.h"

namespace {

struct MatchDayClockTest : MatchFixture {
    /// Plays the day's matches and answers the last minute.
    int PlayDay() {
        MatchDayClock clock(world.allMatches);
        routines.Start(clock.StartTimer());
        EXPECT_TRUE(clock.AllMatchesFinished());
        // Finished matches are moved, not destroyed, so a test may go on using its match pointers,
        // and the next day starts with an empty list.
        EXPECT_TRUE(world.allMatches.IsEmpty());
        return clock.GameTime();
    }

    WindowlessScreens screens;
    // Declared after the screens and therefore destroyed before them, so no routine outlives the
    // screens it shows.
    RoutineOwner routines;
};

}  // namespace

TEST_F(MatchDayClockTest, ALevelTieRunsAsFarAsTheOptionsAllow) {
    struct Day {
        int duration;
        bool shootouts, human;
        int lastMinute;
        int breaks;
        bool shotOut;
    };
    CalmDown();
    // A duration below 90 ends the tie there, and so does 90 without shootouts; only 90 with
    // shootouts goes on to minute 120. The substitutions screen opens only for a human coach: four
    // times in the longest case, never when two computer clubs play the same 120 minutes.
    for (const Day day :
         {Day{20, true, true, 20, 0, false}, Day{45, true, true, 45, 1, false}, Day{60, true, true, 60, 1, false},
          Day{90, false, true, 90, 1, false}, Day{90, true, false, 120, 0, false}, Day{90, true, true, 120, 4, true}}) {
        options.matchDuration = day.duration;
        options.penaltiesShootoutEnabled = day.shootouts;
        const Match* tie = NewMatch(MatchType::CupSingleLeg, NewSide(day.human), NewSide());
        EXPECT_EQ(PlayDay(), day.lastMinute);
        // Holds in every row: a cup tie gets a winner even when no shootout is shown.
        EXPECT_TRUE(tie->HasWinner());
        EXPECT_EQ(tie->DecidedByShootout(), day.shotOut);
        // Taking the list also empties it, so each row counts its own breaks only.
        EXPECT_EQ(std::ranges::count(screens.TakeShown(), "Substitutions"), day.breaks);
    }
}

TEST_F(MatchDayClockTest, EveryShootoutOfTheDayStopsWhenItIsDecided) {
    CalmDown();
    // Makes ties between computer clubs shoot out as well, which otherwise happens only with a
    // human coach.
    options.penaltiesShootoutAlwaysView = true;
    for (int i = 0; i < 30; ++i) {
        NewMatch(MatchType::CupSingleLeg);
    }
    Match* withoutPlayers = world.allMatches.Last();
    // A side without anyone to take a kick must still end with a winner. This match is the last of
    // thirty, index 29, and is removed before the kicks are checked.
    withoutPlayers->awayTeam->teamMatch.selectedPlayersSpots = {};
    PlayDay();

    EXPECT_TRUE(withoutPlayers->HasWinner());
    world.recordedMatches.RemoveAt(29);
    for (const Match* tie : world.recordedMatches) {
        std::array<int, 2> kicks{};
        std::array<int, 2> goals{};
        for (const MatchEvent& kick : tie->eventList) {
            // Checked before each kick: neither side may lead by more than the other can still
            // score. After three kicks each and 3-0, the lead of 3 exceeds the 5 - 3 = 2 kicks
            // left, so a further kick would fail. From 5-5 kicks on nothing is left after a full
            // round, so the score must be level. Index 0 is the away side, 1 the home side.
            const int turns = std::max(5, std::min(kicks[0], kicks[1]) + (kicks[0] == kicks[1] ? 0 : 1));
            EXPECT_LE(goals[0] - goals[1], turns - kicks[1]);
            EXPECT_LE(goals[1] - goals[0], turns - kicks[0]);
            ++kicks[kick.isHome];
            goals[kick.isHome] += kick.eventType == MatchEventType::PenaltyGoalShootout ? 1 : 0;
        }
        EXPECT_EQ(tie->matchCupRoundWinner == MatchCupRoundWinner::Home, goals[1] > goals[0]);
    }
}

TEST_F(MatchDayClockTest, NobodySentOffOrInjuredStaysOnForTheShootout) {
    CalmDown();
    options.penaltiesShootoutAlwaysView = true;
    options.redCardFrequency = 12;
    options.injuryFrequency = 100;
    for (int i = 0; i < 60; ++i) {
        NewMatch(MatchType::CupSingleLeg);
    }
    PlayDay();

    int inLastMinute = 0;
    for (const Match* tie : world.recordedMatches) {
        for (const MatchEvent& event : tie->eventList) {
            if (event.eventType == MatchEventType::RedCard || event.eventType == MatchEventType::Injury) {
                // Minute 120 is the hard case, because no later minute follows in which the player
                // could be taken off before the shootout.
                inLastMinute += event.gameTime == 120 ? 1 : 0;
                EXPECT_FALSE(event.team->teamMatch.penaltyPlayers.Contains(event.player));
            }
        }
    }
    EXPECT_GT(inLastMinute, 0);
}

/// Also at the whistle of a period, which used to leave him on until the next minute had been played. A present coach
/// makes the change on his screen at the break.
TEST_F(MatchDayClockTest, AHurtOrSentOffPlayerLeavesInTheSameMinute) {
    CalmDown();
    options.redCardFrequency = 12;
    options.injuryFrequency = 100;
    for (int i = 0; i < 60; ++i) {
        // Every fourth home side has a human coach, 15 of the 60, so changes made on the screen
        // are covered too.
        NewMatch(MatchType::CupSingleLeg, NewSide(i % 4 == 0), NewSide());
    }
    PlayDay();

    int replacedAtWhistle = 0;
    for (const Match* tie : world.recordedMatches) {
        const std::vector<MatchEvent>& events = tie->eventList;
        for (auto incident = events.begin(); incident != events.end(); ++incident) {
            if (incident->eventType != MatchEventType::Injury && incident->eventType != MatchEventType::RedCard) {
                continue;
            }
            for (auto later = incident + 1; later != events.end(); ++later) {
                // Whatever follows for this player must be his leaving in the same minute; a goal
                // or card after the incident would fail here.
                if (later->player == incident->player && later->eventType != MatchEventType::PenaltyPlayer) {
                    EXPECT_EQ(later->eventType, MatchEventType::PlayerOut);
                    EXPECT_EQ(later->gameTime, incident->gameTime);
                    const int minute = later->gameTime;
                    const bool atWhistle = minute == MatchDayClock::HALF_TIME || minute == MatchDayClock::FULL_TIME ||
                                           minute == MatchDayClock::EXTRA_HALF_TIME;
                    replacedAtWhistle += atWhistle ? 1 : 0;
                }
            }
        }
    }
    // Makes sure that some changes did fall on a whistle, the case this test is about.
    EXPECT_GT(replacedAtWhistle, 0);
}
