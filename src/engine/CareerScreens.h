#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/coach/CoachEvent.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

class Coach;
class Match;
struct Account;

/// The screens a running career shows and waits for. The screen controller implements it; tests and benchmarks put a
/// windowless one in its place, and so run the very season loop the player runs. Each routine ends when its screen is
/// done, and `secondsToClose` 0 leaves a screen open until the user closes it.
class CareerScreens : public Instance<CareerScreens> {
public:
    virtual ~CareerScreens() = default;

    // Before the matches
    /// Opens the club's hub and returns. The hub sets `teamMatch.prepared`, or `DataManager::stopZubafon`.
    virtual void ShowTeamView(Team* team, Match* currentMatch) = 0;
    /// Runs an `Auction` of the player. `onCloseView` may be empty.
    virtual Routine ShowAuctionView(Player* player, std::int64_t baseValue, bool humanSellingPlayer, bool forcedSell,
                                    std::function<void()> onCloseView) = 0;

    // The matches
    /// Plays every match of `allMatches` to its end on the match-day clock.
    virtual Routine ShowMatchesView() = 0;
    /// The line-up screen, for a present coach to make substitutions in that minute.
    virtual Routine ShowMatchSubstitutions(Match* match, Team* team, int gameTime) = 0;
    /// Fills the club's list of shoot-out takers and lets its coach order them.
    virtual Routine ShowPenaltyPlayersView(Team* team) = 0;

    // After the matches
    /// The summaries of the present coaches' matches, if there are any.
    virtual Routine ShowMatchesResumeView() = 0;
    /// Tells a coach he is Fired, or asks whether he takes the club that has Invited him: true for yes.
    virtual RoutineOf<bool> ShowCoachEventView(CoachEventType eventType, Coach* coach, Team* team) = 0;
    virtual Routine ShowStandingsView(Competition* baseCompetition, int secondsToClose, Team* baseTeam) = 0;
    /// Shows `coachEventNews`, if there is any and the options want it, and leaves that list empty.
    virtual Routine ShowCoachNews(float secondsToClose) = 0;
    /// Opens the account screen for a coach who wants to register. Exactly one of the two actions is run.
    virtual void ShowAccountRegistration(std::shared_ptr<Account> account,
                                         std::function<void(std::shared_ptr<Account>)> onCoachComplete,
                                         std::function<void()> onGiveUp) = 0;

    // The end of a season
    virtual Routine ShowEndSeasonView(Competition* competition, Team* bestAttack, float secondsToClose) = 0;
    /// `baseCompetition` may be null.
    virtual Routine ShowBestStrikersView(Competition* baseCompetition, float secondsToClose) = 0;
    /// Tells present coaches of their events that wait to be announced, and clears that mark for all coaches.
    virtual Routine AnnounceCoachEvents() = 0;
};
