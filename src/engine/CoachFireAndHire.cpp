/*
 * Replaces coaches by a depth-first search for successors. Each public routine first calls
 * InitializeAndGetCoaches, which restarts the stopwatch and refills both club lists, then hands
 * the pool to TryFireCoach. That searches with FindSubstituteCoach_New20, which calls itself for
 * the club an employed candidate would leave. Only a complete chain is published and applied, so a
 * failed search changes no club's coach. Each club's findSubstituteCoachStartingIndex outlives the
 * run and lets a later search go on from there.
 */
#include "engine/CoachFireAndHire.h"

#include "engine/CareerScreens.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Division.h"
#include "model/world/World.h"
#include "platform/Log.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::milliseconds TIME_BUDGET{1000};

void Publish(const CoachEventNews& news) {
    World::instance->properties.coachEventNews.Add(news);
}

FireCoachFlags FlagsOfDismissal(const Team* team) {
    const Division* division = team->GetLeagueDivision(CompetitionType::NationalLeague);
    const bool acceptsHumans = division != nullptr && division->AcceptsHumanCoaches();
    return acceptsHumans ? FireCoachFlags{FireCoach::AcceptHuman} : FireCoachFlags{};
}

}  // namespace

Routine CoachFireAndHire::AnalyseCoachDismiss() {
    if (debug) {
        Log::Info("************ CoachFireAndHire -> AnalyseCoachDismiss START ************");
    }
    ListOfCoaches pool = InitializeAndGetCoaches();
    int processed = 0;
    int due = shuffledTeams.Count();
    for (Team* team : shuffledTeams) {
        // The coach is asked only for a flagged club, and such a club must have one.
        if (!team->shallAnalyseCoachDismiss || !team->MyCoach()->CanFire()) {
            --due;
            continue;
        }
        co_await TryFireCoach(team, pool, FlagsOfDismissal(team));
        ++processed;
        if (Elapsed() >= TIME_BUDGET) {
            break;
        }
    }
    // Cleared for all clubs, also those not reached when the time ran out; they wait until they
    // are flagged again.
    for (Team* team : shuffledTeams) {
        team->shallAnalyseCoachDismiss = false;
    }
    if (debug) {
        Log::Info("CoachFireAndHire -> AnalyseCoachDismiss END. Elapsed time: {0}ms\nProcessed teams: {1}% {2}/{3}",
                  Elapsed().count(), due > 0 ? processed * 100 / due : 100, processed, due);
    }
}

Routine CoachFireAndHire::ForceFireCoach(Team* team) {
    ListOfCoaches pool = InitializeAndGetCoaches();
    co_await TryFireCoach(team, pool, {FireCoach::MustFire});
}

RoutineOf<InvitationChain> CoachFireAndHire::TryResignCoach(Team* team) {
    ListOfCoaches pool = InitializeAndGetCoaches();
    co_return co_await TryFireCoach(team, pool, {FireCoach::Resign, FireCoach::Unemployed, FireCoach::MustFire});
}

bool CoachFireAndHire::CoachCanBeHired(const Coach* coach, const Team* team, bool oneHumanOnlyFound,
                                       FireCoachFlags flags) {
    // A present coach needs no check of his wishes here, as he answers in a dialog later, but he
    // qualifies only while the chain holds no other present coach.
    const bool willing =
        coach->Present(SimulationFlag::Invitations) ? !oneHumanOnlyFound : coach->AcceptsInvitationByComputer(team);
    return willing && coach->MyTeam() != team && coach->CanReceiveMoreInvitations() &&
           coach->CanHire(team, nullptr, flags) == CanHireCoach::OK;
}

ListOfCoaches CoachFireAndHire::InitializeAndGetCoaches() {
    stopwatch = Stopwatch::now();
    shuffledTeams.Clear();
    shuffledTeams.AddTeams(World::instance->allTeams);
    shuffledTeams.Shuffle();
    searchingTeams = World::instance->allTeams.Where<ListOfTeams>(
        [](const Team* team) { return team->findSubstituteCoachStartingIndex > 0; });
    return World::instance->allCoaches.AvailableCoachesBasic(0);
}

RoutineOf<InvitationChain> CoachFireAndHire::TryFireCoach(Team* team, ListOfCoaches& pool, FireCoachFlags flags) {
    Coach* coach = team->MyCoach();
    // The outgoing coach joins the pool so that he can take the last open post and close the chain
    // himself.
    if (!pool.Contains(coach)) {
        pool.Add(coach);
    }
    coach->tryingToFire = true;
    InvitationChain chain = co_await FindSubstituteCoach_New20(team, coach, pool, false, flags);
    if (!chain.empty()) {
        if (debug) {
            Log::Info("RESULT - Found cicle: {0} moves for {1}", chain.size(), team->Name());
        }
        const bool resigns = HasFireCoachFlag(flags, FireCoach::Resign);
        Publish({.coachFired = coach, .teamFired = team, .isResign = resigns});
        if (!resigns && coach->Present(SimulationFlag::Invitations)) {
            co_await TellCoach(CoachEventType::Fired, coach, team);
        }
        // The search gives the deepest move first. If Y moves from club B to club A and the fired
        // X takes B, the chain is {X, B}, {Y, A}; reversed, A is filled before B, and callers get
        // that order too.
        std::ranges::reverse(chain);
        for (const Invitation& move : chain) {
            ApplyMove(move, pool);
        }
    }
    coach->tryingToFire = false;
    co_return chain;
}

RoutineOf<InvitationChain> CoachFireAndHire::FindSubstituteCoach_New20(Team* team, const Coach* coachBeingFired,
                                                                       const ListOfCoaches& candidates,
                                                                       bool oneHumanOnlyFound, FireCoachFlags flags) {
    if (!searchingTeams.Contains(team)) {
        searchingTeams.Add(team);
    }
    // A copy, so that taking candidates out for the deeper searches does not shift the indexes
    // this loop runs over.
    ListOfCoaches remaining = candidates;
    for (int index = std::max(team->findSubstituteCoachStartingIndex, 0); index < candidates.Count(); ++index) {
        team->findSubstituteCoachStartingIndex = index;
        Coach* candidate = candidates[index];
        if (!CoachCanBeHired(candidate, team, oneHumanOnlyFound, flags)) {
            continue;
        }
        // Checked before OnInviteReceived, so the saved index still points at a candidate who has
        // not been invited for this post.
        if (Elapsed() >= TIME_BUDGET) {
            break;
        }
        candidate->OnInviteReceived();
        remaining.Remove(candidate);

        const bool isPresent = candidate->Present(SimulationFlag::Invitations);
        InvitationChain chain;
        // An employed candidate's own club has to be filled first. The coach being fired needs no
        // such search, since his post is the one the chain fills.
        if (candidate->MyTeam() != nullptr && candidate != coachBeingFired) {
            oneHumanOnlyFound = oneHumanOnlyFound || isPresent;
            chain = co_await FindSubstituteCoach_New20(candidate->MyTeam(), coachBeingFired, remaining,
                                                       oneHumanOnlyFound, flags);
            if (chain.empty()) {
                continue;
            }
        }
        // A present coach is asked last, when the rest of the chain is known, so that a yes can be
        // carried out. A no drops that chain and the loop tries the next candidate.
        if (isPresent && !co_await TellCoach(CoachEventType::Invited, candidate, team)) {
            oneHumanOnlyFound = false;
            candidate->AddRefusedInvitation(team);
            continue;
        }
        chain.push_back({candidate, team});
        co_return chain;
    }
    co_return InvitationChain();
}

void CoachFireAndHire::ApplyMove(const Invitation& move, ListOfCoaches& pool) {
    if (Team* leaves = move.coach->MyTeam()) {
        Publish({.coachInvited = move.coach, .teamFired = move.team, .teamInvited = leaves});
    } else {
        Publish({.coachHired = move.coach, .teamInvited = move.team});
    }
    move.team->SetCoach(move.coach);
    // Those behind him move up one place, so the saved indexes go down too; otherwise a resumed
    // search would skip a candidate.
    pool.Remove(move.coach);
    searchingTeams.SubtractOneFromCoachStartingIndex();
}

RoutineOf<bool> CoachFireAndHire::TellCoach(CoachEventType eventType, Coach* coach, Team* team) {
    const Stopwatch::time_point opened = Stopwatch::now();
    const bool answer = co_await CareerScreens::instance->ShowCoachEventView(eventType, coach, team);
    // A dialog open for 20 seconds moves the start 20 seconds on, so Elapsed() leaves it out.
    stopwatch += Stopwatch::now() - opened;
    co_return answer;
}

std::chrono::milliseconds CoachFireAndHire::Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - stopwatch);
}
