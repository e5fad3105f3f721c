#pragma once

#include <chrono>

#include "model/club/ListOfTeams.h"
#include "model/coach/CoachEvent.h"
#include "model/coach/CoachHiring.h"
#include "model/coach/ListOfCoaches.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

/// The coach market. A club can only fire its coach once it has a successor, whose own club then needs one, and so on
/// until an unemployed coach closes the chain; the market searches such a chain and applies it as a whole. A run has
/// one second of wall time, not counting the time a human spends in its dialogs.
class CoachFireAndHire : public Instance<CoachFireAndHire> {
public:
    /// Looks at every club that has played since the last run.
    Routine AnalyseCoachDismiss();
    /// Replaces the club's coach whatever its morale, with a successor of any skill.
    Routine ForceFireCoach(Team* team);
    /// Answers the moves made; none when no successor was found and the coach has to stay.
    RoutineOf<InvitationChain> TryResignCoach(Team* team);

    static bool CoachCanBeHired(const Coach* coach, const Team* team, bool oneHumanOnlyFound, FireCoachFlags flags);

    bool debug = false;  ///< Logs each run.

private:
    /// Starts a run and answers its pool of candidates.
    ListOfCoaches InitializeAndGetCoaches();
    RoutineOf<InvitationChain> TryFireCoach(Team* team, ListOfCoaches& pool, FireCoachFlags flags);
    /// The moves that fill the club's post, the last of the chain first; none when there are none or time is up.
    RoutineOf<InvitationChain> FindSubstituteCoach_New20(Team* team, const Coach* coachBeingFired,
                                                         const ListOfCoaches& candidates, bool oneHumanOnlyFound,
                                                         FireCoachFlags flags);
    void ApplyMove(const Invitation& move, ListOfCoaches& pool);
    /// Shows a coach his dismissal or an invitation, with the stopwatch stopped.
    RoutineOf<bool> TellCoach(CoachEventType eventType, Coach* coach, Team* team);
    std::chrono::milliseconds Elapsed() const;

    std::chrono::steady_clock::time_point stopwatch;  ///< Start of this run, moved on by the time spent in dialogs.
    ListOfTeams shuffledTeams;                        ///< The order this run takes the clubs in.
    ListOfTeams searchingTeams;  ///< Those that hold a place in the pool, which moves up as coaches leave it.
};
