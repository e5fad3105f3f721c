// The clock's penalties: those awarded in play, and the shoot-outs, which all ties of the day take in step.

#include "engine/CareerScreens.h"
#include "engine/MatchDayClock.h"
#include "model/club/Team.h"
#include "model/match/Match.h"
#include "model/world/World.h"
#include "platform/Numbers.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"

namespace {

// Each step of speed takes 0.3 seconds off 3.3: speed 1 gives 3.0 seconds, speed 10 gives 0.3. The
// speed must stay below 11 to leave a wait at all.
constexpr float SLOWEST_KICK_SECONDS = 3.3F;
constexpr float KICK_SECONDS_PER_SPEED = 0.3F;

constexpr int KEEPER_SPOT = 0;

// Both loops of a kick use this filter, so a side that is announced is also the one that shoots,
// and ties that are through are passed over.
bool IsShooting(const Match* match, bool isHomeTeam) {
    return match->Side(isHomeTeam)->teamMatch.penaltyShootoutStatus == PenaltyShootoutStatus::Shooting;
}

/// Before the kicks a present coach sees his line-up only when it leaves him a choice: a substitution to make, or who
/// goes in goal for a keeper sent off or hurt in the last minute. Anyone else who must leave simply goes off.
bool HasLineUpChoice(const TeamMatch& side) {
    return side.HasSubstitutionsAvailable() || side.GetFirstSpotToVacate() == KEEPER_SPOT;
}

}  // namespace

// Handles one penalty per match. The home side is looked at first; if it is not waiting, `isHome`
// is false and the away side's flag is tested instead.
Routine MatchDayClock::ProcessInMatchPenalties() {
    for (Match* match : eventfulMatches) {
        const bool isHome = match->homeTeam->teamMatch.waitingForInMatchPenalty;
        TeamMatch& side = match->Side(isHome)->teamMatch;
        if (!side.waitingForInMatchPenalty) {
            continue;
        }
        ++penaltiesAwarded;
        if (display && match->HasPresentCoach()) {
            co_await StartInMatchPenaltyPresent(match, isHome);
        } else {
            StartInMatchPenaltyNonHuman(match, isHome);
        }
        // Cleared only once the kick is over, so the next call does not take the same penalty
        // again.
        side.waitingForInMatchPenalty = false;
    }
}

// Uses `display` unchecked, so the caller must have tested it. The kick is settled in the match
// before the first long wait, but the display hears the result only after it.
Routine MatchDayClock::StartInMatchPenaltyPresent(Match* match, bool isHome) {
    Team* team = match->Side(isHome);
    // No panel comes over a question that holds the day; one that is showing finishes its kick.
    co_await WaitWhilePaused();
    display->ShowPenalty(match, team);
    co_await Wait();
    Player* taker = nullptr;
    // The present coach may belong to the other side. Then the taker is drawn at random, as in
    // `StartInMatchPenaltyNonHuman`.
    if (team->HasPresentCoach(SimulationFlag::Match)) {
        taker = co_await display->ChoosePenaltyTaker();
    } else {
        taker = team->teamMatch.GetRandomSelectedPlayer(PlayerWeightCriteria::Goal);
    }
    display->ShowPenaltyTaker(taker);
    const MatchEventType result = match->ShootPenalty(isHome, taker, true, gameTime);
    co_await Wait(PENALTIES_IN_MATCH_WAIT_TIME);
    if (result == MatchEventType::PenaltyGoalInMatch) {
        SoundManager::instance->PlaySound(World::instance->matchSounds.GetMatchEventAudioSource(result), true, true);
    }
    display->ShowPenaltyResult(result);
    co_await Wait(PENALTIES_IN_MATCH_WAIT_TIME);
    display->HidePenalty();
}

void MatchDayClock::StartInMatchPenaltyNonHuman(Match* match, bool isHome) const {
    Player* taker = match->Side(isHome)->teamMatch.GetRandomSelectedPlayer(PlayerWeightCriteria::Goal);
    match->ShootPenalty(isHome, taker, true, gameTime);
}

// All line-ups are settled, one match after another, before the first kick. From then on the ties
// share each home kick and each away kick.
Routine MatchDayClock::StartPenalties() {
    for (Match* match : matches) {
        co_await PrepareShootout(match);
    }
    if (display) {
        display->PreparePenaltyMode();
    }
    matchesInPenaltyShootout = true;
    while (matchesInPenaltyShootout) {
        co_await WaitWhilePaused();
        co_await OnePenaltyShootout(true);
        // The home kicks may have ended the last shoot-out; an away turn would then only wait with
        // nobody to shoot.
        if (matchesInPenaltyShootout) {
            co_await OnePenaltyShootout(false);
        }
    }
    co_await Wait(timeBetweenPenalties);
    co_await WaitWhilePaused();
}

Routine MatchDayClock::PrepareShootout(Match* match) {
    // A side with nobody on the pitch cannot shoot, so the tie goes straight to
    // `CheckCupRoundWinner` and neither side is prepared.
    if (match->homeTeam->teamMatch.NumPlayersOnPitch() == 0 || match->awayTeam->teamMatch.NumPlayersOnPitch() == 0) {
        match->CheckCupRoundWinner(true);
        co_return;
    }
    for (Team* team : {match->homeTeam, match->awayTeam}) {
        const bool present = team->HasPresentCoach(SimulationFlag::Match);
        if (present && HasLineUpChoice(team->teamMatch)) {
            co_await SubstitutionByHuman(team, match);
        }
        // Covers computer sides, present coaches who had no choice, and changes a coach left open.
        // The loop ends only when `forcedSubstitution` is cleared. `PreparePenaltyShootout`
        // follows it, so that it meets the final line-up.
        while (team->teamMatch.forcedSubstitution) {
            team->ForcedSubstitutionByComputer(match, gameTime);
        }
        team->PreparePenaltyShootout();
        if (present) {
            co_await WaitWhilePaused();
            co_await CareerScreens::instance->ShowPenaltyPlayersView(team);
        }
    }
}

// One kick for each tie still going on. The waits add up to twice `timeBetweenPenalties`: at speed
// 5 that is 1.8 seconds, so 0.9 + 1.8 + 0.9 = 3.6 in all.
Routine MatchDayClock::OnePenaltyShootout(bool isHomeTeam) {
    ComputeTimeBetweenPenalties();
    for (Match* match : matches) {
        if (IsShooting(match, isHomeTeam)) {
            match->AnnouncePenaltyTaker(isHomeTeam, gameTime);
        }
    }
    if (display) {
        display->UpdatePenaltyEvents();
    }
    co_await Wait(timeBetweenPenalties / 2);

    // Starts at false, and a single tie that goes on sets it again. If no side is shooting it
    // stays false, which ends the loop in `StartPenalties`.
    matchesInPenaltyShootout = false;
    bool someMatchEnded = false;
    for (Match* match : matches) {
        if (IsShooting(match, isHomeTeam)) {
            // Despite its name, a true `CheckFinishedPenalties` counts here as a shoot-out that
            // goes on, and false as one that has ended.
            match->ShootPenaltyForComputer(isHomeTeam, gameTime);
            (match->CheckFinishedPenalties() ? matchesInPenaltyShootout : someMatchEnded) = true;
        }
    }
    co_await Wait(timeBetweenPenalties);

    if (display) {
        display->UpdateMatchesInfo();
    }
    co_await Wait(timeBetweenPenalties / 2);
    if (display && someMatchEnded) {
        display->ShootoutDecided();
    }
}

// Computed anew before each kick, so once the present coach's own tie has a winner, the others go
// on at the speed for matches without him. The simulation speed goes before both.
void MatchDayClock::ComputeTimeBetweenPenalties() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    int speed = options.penaltiesShootoutSpeedNotPresent;
    if (options.IsSimulationFlagActive(SimulationFlag::Match)) {
        speed = options.penaltiesShootoutSpeedSimulation;
    } else if (matches.FindFirst([](const Match* match) { return !match->HasWinner() && match->HasPresentCoach(); })) {
        speed = options.penaltiesShootoutSpeedPresent;
    }
    timeBetweenPenalties = SLOWEST_KICK_SECONDS - KICK_SECONDS_PER_SPEED * Single(speed);
}
