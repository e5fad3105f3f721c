/*
 * Advances all matches of a day together, minute by minute, until each has ended. `StartTimer` is
 * the driver: it waits for the next minute, plays it, handles penalties and substitutions, and at
 * the end of a period lets `EndPeriod` extend the time. Matches leave the shared list when they
 * can end, and the speed is then worked out again for those left. Without a display the same steps
 * run with no timed waits.
 */
#include "engine/MatchDayClock.h"

#include <algorithm>

#include "engine/CareerScreens.h"
#include "model/club/Team.h"
#include "model/match/Match.h"
#include "model/world/World.h"
#include "platform/FrameClock.h"
#include "platform/Numbers.h"
#include "services/ZubafonOptions.h"

namespace {

/// The top of each speed option, at which the clock runs flat out.
constexpr int HIGH_SPEED = 30;
constexpr int HIGH_SPEED_SIMULATION = 50;

}  // namespace

MatchDayClock::MatchDayClock(ListOfMatches& dayMatches, MatchDayDisplay* shownOn)
    : matches(dayMatches), display(shownOn) {
    // Recorded before `RefreshMatches` starts taking finished matches out of `matches`.
    World::instance->recordedMatches = matches;
    ComputeActiveSpeed();
}

// Simulation speed comes first; otherwise it depends on whether a present coach has a match left.
// High speed means the option stands exactly at its top value.
void MatchDayClock::ComputeActiveSpeed() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    if (options.IsSimulationFlagActive(SimulationFlag::Match)) {
        activeMatchSpeed = options.matchSpeedSimulation;
        isHighSpeed = activeMatchSpeed == HIGH_SPEED_SIMULATION;
    } else {
        const bool watched = matches.HasCoachPresent(SimulationFlag::Match);
        activeMatchSpeed = watched ? options.matchSpeedHuman : options.matchSpeedNoHuman;
        isHighSpeed = activeMatchSpeed == HIGH_SPEED;
    }
}

Routine MatchDayClock::StartTimer() {
    // A match duration shorter than a half ends play there: no period matches that minute, so
    // `EndPeriod` extends nothing.
    maxGameTime = std::min(ZubafonOptions::instance->matchDuration, HALF_TIME);
    while (gameTime < maxGameTime) {
        co_await WaitForNextMinute();
        ++gameTime;
        if (display) {
            display->UpdateClock();
        }
        PlayMinute();
        co_await ProcessInMatchPenalties();
        if (display) {
            display->UpdateMatchesInfo();
        }
        // `EndPeriod` may raise `maxGameTime`, which is what keeps this loop going into the next
        // period.
        co_await (gameTime != maxGameTime ? ShowSubstitutions(false) : EndPeriod());
        co_await Wait();
    }
    co_await WaitWhilePaused();
    if (penaltiesTime) {
        co_await StartPenalties();
    }
    // Ends what is still open, such as level matches when shoot-outs are switched off.
    RefreshMatches(true);
    allMatchesFinished = true;
}

// Adds frame time multiplied by speed until it reaches 1. At speed 2 and 0.125 seconds a frame,
// each step adds 0.25 and the fourth completes the minute. No time builds up during a pause, and
// any excess is dropped.
Routine MatchDayClock::WaitForNextMinute() {
    float auxTimer = 0;
    while (true) {
        co_await WaitWhilePaused();
        if (!display || isHighSpeed) {
            co_return;
        }
        auxTimer += Single(FrameClock::instance->DeltaTime()) * Single(activeMatchSpeed);
        if (auxTimer >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

void MatchDayClock::PlayMinute() {
    // Rebuilt each minute, so forced substitutions only look at matches where something has just
    // happened.
    eventfulMatches.clear();
    for (Match* match : matches) {
        match->CheckForMatchEvents(gameTime);
        match->ChangePlayerDeltaSkill();
        if (match->homeTeam->teamMatch.MustAct() || match->awayTeam->teamMatch.MustAct()) {
            eventfulMatches.push_back(match);
        }
    }
}

Routine MatchDayClock::EndPeriod() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    if (gameTime == HALF_TIME || gameTime == FULL_TIME || gameTime == EXTRA_FULL_TIME) {
        co_await CheckPause();
    }
    if (gameTime == HALF_TIME) {
        maxGameTime = std::min(options.matchDuration, FULL_TIME);
        co_await ShowSubstitutions(true);
    } else if (gameTime == FULL_TIME) {
        // Matches that can end leave now; if any remain, extra time begins.
        RefreshMatches(false);
        if (!matches.IsEmpty()) {
            maxGameTime = EXTRA_HALF_TIME;
            GoOnWithRemainingMatches();
            co_await ShowSubstitutions(true);
        }
    } else if (gameTime == EXTRA_HALF_TIME) {
        maxGameTime = EXTRA_FULL_TIME;
        co_await ShowSubstitutions(true);
    } else if (gameTime == EXTRA_FULL_TIME) {
        // Undecided matches are closed at once when no present coach is involved and the options
        // do not ask to view shoot-outs anyway.
        RefreshMatches(!matches.HasCoachPresent(SimulationFlag::Match) && !options.penaltiesShootoutAlwaysView);
        if (!matches.IsEmpty()) {
            penaltiesTime = options.penaltiesShootoutEnabled;
            GoOnWithRemainingMatches();
        }
    }
}

void MatchDayClock::GoOnWithRemainingMatches() {
    ComputeActiveSpeed();
    if (display) {
        display->ShowRemainingMatches();
    }
}

Routine MatchDayClock::CheckPause() {
    if (matches.HasCoachPresent(SimulationFlag::Match)) {
        pausingAfterMatch = true;
        // The break shrinks with speed: at speed 4 it lasts a quarter of the set time.
        co_await Wait(MATCH_BREAK_WAIT_TIME / Single(activeMatchSpeed));
        pausingAfterMatch = false;
    }
    co_await WaitWhilePaused();
}

void MatchDayClock::RefreshMatches(bool mustTerminate) {
    // Runs backwards, because removing a match shifts only those behind it.
    for (int i = matches.Count() - 1; i >= 0; --i) {
        if (matches[i]->CanTerminate(mustTerminate)) {
            RemoveMatch(matches[i]);
        }
    }
}

void MatchDayClock::RemoveMatch(Match* match) {
    // `EndPeriod` offers substitutions right after matches are removed, and a finished one must
    // not turn up there.
    std::erase(eventfulMatches, match);
    matches.Remove(match);
}

Routine MatchDayClock::ForcedSubstitutions(bool atBreak) {
    // At such a break `ShowSubstitutions` visits every present coach with changes left, so asking
    // here too would show him the screen twice. A coach without changes left is passed over there
    // and is dealt with here.
    const bool breakOffersChanges = atBreak && ZubafonOptions::instance->substitutionsAtHalfTime;
    for (Match* match : eventfulMatches) {
        for (Team* team : {match->homeTeam, match->awayTeam}) {
            if (!team->teamMatch.forcedSubstitution) {
                continue;
            }
            if (!team->HasPresentCoach(SimulationFlag::Match)) {
                // Repeats until the team's flag falls, as one call may not settle everything.
                while (team->teamMatch.forcedSubstitution) {
                    team->ForcedSubstitutionByComputer(match, gameTime);
                }
            } else if (!breakOffersChanges || !team->teamMatch.HasSubstitutionsAvailable()) {
                co_await SubstitutionByHuman(team, match);
            }
        }
    }
}

Routine MatchDayClock::ShowSubstitutions(bool isHalfTime) {
    co_await ForcedSubstitutions(isHalfTime);
    if (isHalfTime && ZubafonOptions::instance->substitutionsAtHalfTime) {
        for (Match* match : matches) {
            for (Team* team : {match->homeTeam, match->awayTeam}) {
                if (team->HasPresentCoach(SimulationFlag::Match) && team->teamMatch.HasSubstitutionsAvailable()) {
                    co_await SubstitutionByHuman(team, match);
                }
            }
        }
    }
    co_await Wait();
}

Routine MatchDayClock::SubstitutionByHuman(Team* team, Match* match) const {
    co_await WaitWhilePaused();
    co_await CareerScreens::instance->ShowMatchSubstitutions(match, team, gameTime);
    // Cleared whatever the coach chose, so the same event does not bring the screen back.
    team->teamMatch.forcedSubstitution = false;
}

FrameWait MatchDayClock::Wait(float seconds) const {
    // Without a display the condition already holds, and the seconds are ignored.
    return display ? Seconds(seconds) : Until([] { return true; });
}

FrameWait MatchDayClock::WaitWhilePaused() const {
    return Until([this] { return !gamePaused; });
}
