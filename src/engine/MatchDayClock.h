#pragma once

#include <vector>

#include "model/match/MatchTypes.h"
#include "platform/Routine.h"

class ListOfMatches;
class Match;
class Player;
class Team;

/// What the match-day clock tells whoever shows it.
class MatchDayDisplay {
public:
    virtual ~MatchDayDisplay() = default;

    virtual void UpdateClock() = 0;
    /// Scores and events may have changed.
    virtual void UpdateMatchesInfo() = 0;
    /// Some ties go on, into extra time or a shoot-out; the other matches have left the list.
    virtual void ShowRemainingMatches() = 0;

    // A penalty during a present coach's match, in this order
    virtual void ShowPenalty(Match* match, Team* kicking) = 0;
    /// Asked only of a present coach.
    virtual RoutineOf<Player*> ChoosePenaltyTaker() = 0;
    virtual void ShowPenaltyTaker(Player* taker) = 0;
    virtual void ShowPenaltyResult(MatchEventType result) = 0;
    virtual void HidePenalty() = 0;

    // Shoot-outs
    virtual void PreparePenaltyMode() = 0;
    /// The next takers have been announced.
    virtual void UpdatePenaltyEvents() = 0;
    virtual void ShootoutDecided() = 0;
};

/// The clock of one match day. It plays all matches side by side, minute by minute, through half-time, extra time and
/// shoot-outs, and ends each one when it may. Present coaches get their say through `CareerScreens`.
///
/// With a display it runs in real time. Without one it never waits, so a whole day passes within one call:
///
///     MatchDayClock clock(World::instance->allMatches);
///     co_await clock.StartTimer();
class MatchDayClock {
public:
    static constexpr int HALF_TIME = 45;
    static constexpr int FULL_TIME = 90;
    static constexpr int EXTRA_HALF_TIME = 105;
    static constexpr int EXTRA_FULL_TIME = 120;

    /// Notes the matches in the world's `recordedMatches`. Each leaves the given list when it ends.
    explicit MatchDayClock(ListOfMatches& dayMatches, MatchDayDisplay* shownOn = nullptr);

    /// Plays the day; ends when the last match has.
    Routine StartTimer();
    /// Takes the speed from the options and from who is still playing.
    void ComputeActiveSpeed();

    int GameTime() const { return gameTime; }
    int ActiveMatchSpeed() const { return activeMatchSpeed; }
    /// A coach may look at a line-up, and change his own, except at a whistle and once the shoot-outs are due.
    bool CanOpenLineUp() const { return !pausingAfterMatch && !penaltiesTime && !allMatchesFinished; }
    bool AllMatchesFinished() const { return allMatchesFinished; }
    /// Awarded in play today. A missed one leaves no event behind.
    int PenaltiesAwarded() const { return penaltiesAwarded; }

    bool gamePaused = false;  ///< Holds the clock before the next minute or pair of kicks, and before a match ends.

private:
    // The minutes (MatchDayClock.cpp)
    Routine WaitForNextMinute();
    void PlayMinute();
    Routine EndPeriod();
    void GoOnWithRemainingMatches();
    Routine CheckPause();
    void RefreshMatches(bool mustTerminate);
    void RemoveMatch(Match* match);
    /// After each minute, and at a break of the matches that go on: first the substitutions that an injury or a
    /// sending-off in the minute calls for, then at a break present coaches may change their sides. Matches that end at
    /// the whistle, or go to a shoot-out, need none.
    Routine ShowSubstitutions(bool isHalfTime);
    /// At a break a present coach who may change his side then makes his forced one there.
    Routine ForcedSubstitutions(bool atBreak);
    Routine SubstitutionByHuman(Team* team, Match* match) const;
    /// At least a frame; without a display, no time at all.
    FrameWait Wait(float seconds = 0) const;
    FrameWait WaitWhilePaused() const;

    // Penalties and shoot-outs (MatchDayPenalties.cpp)
    Routine ProcessInMatchPenalties();
    Routine StartInMatchPenaltyPresent(Match* match, bool isHome);
    void StartInMatchPenaltyNonHuman(Match* match, bool isHome) const;
    Routine StartPenalties();
    Routine PrepareShootout(Match* match);
    Routine OnePenaltyShootout(bool isHomeTeam);
    void ComputeTimeBetweenPenalties();

    ListOfMatches& matches;
    MatchDayDisplay* display;
    std::vector<Match*> eventfulMatches;  ///< Those in which a side must act after this minute.
    int gameTime = 0;                     ///< The minute; 0 before kick-off.
    int maxGameTime = 0;                  ///< The minute at which this period ends.
    int activeMatchSpeed = 1;             ///< Game minutes per second.
    bool isHighSpeed = false;             ///< Minutes follow each other as fast as frames do.
    bool pausingAfterMatch = false;       ///< The short wait after a whistle.
    bool penaltiesTime = false;           ///< Shoot-outs follow the last period.
    bool matchesInPenaltyShootout = false;
    bool allMatchesFinished = false;
    float timeBetweenPenalties = 10;  ///< Seconds.
    int penaltiesAwarded = 0;
};
