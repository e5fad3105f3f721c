/*
 * Answers the screens of a career without drawing anything: the calls note what would be shown,
 * apply its effect to the world and finish. The match day is the one routine here that awaits
 * something, its MatchDayClock. Tests read the notes through TakeShown, which also empties them,
 * and can hook into a running day through `teamView` and the two signals.
 */
#include "support/WindowlessScreens.h"

#include "engine/MatchDayClock.h"
#include "model/market/Auction.h"
#include "model/world/WorldObjects.h"
#include "platform/Enums.h"

namespace {

void RunIfSet(const Action& action) {
    if (action) {
        action();
    }
}

}  // namespace

void WindowlessScreens::PressPlay(Team* team) {
    team->SetGamePlayers();
    team->ComputeAverageAttackDefence();
    team->teamMatch.prepared = true;
}

std::vector<std::string> WindowlessScreens::TakeShown() {
    return std::exchange(shown, {});
}

void WindowlessScreens::Note(std::string_view what) {
    if (notesShown) {
        shown.emplace_back(what);
    }
}

// The coroutine holds a view and no copy, so the text must outlive it; the callers pass literals.
Routine WindowlessScreens::Flash(std::string_view screen) {
    Note(screen);
    co_return;
}

void WindowlessScreens::ShowTeamView(Team* team, Match* currentMatch) {
    Note("TeamMain");
    teamView(team, currentMatch);
}

Routine WindowlessScreens::ShowAuctionView(Player* player, std::int64_t baseValue, bool, bool forcedSell,
                                           std::function<void()> onCloseView) {
    Note("Auction");
    Auction auction(player, baseValue, forcedSell);
    // Human bidders are passed over without a bid until none is left, and only then is the auction
    // finished.
    while (auction.NextHumanBidder() != nullptr) {
    }
    auction.Finish();
    RunIfSet(onCloseView);
    co_return;
}

Routine WindowlessScreens::ShowMatchesView() {
    Note("Matches");
    MatchDayClock clock(World::instance->allMatches);
    co_await clock.StartTimer();
    // The clock is a local of this coroutine, so listeners must not keep the reference.
    matchesPlayed.Raise(clock);
}

Routine WindowlessScreens::ShowMatchSubstitutions(Match* match, Team* team, int gameTime) {
    // This is no coroutine: the substitution is made during the call itself, and the returned
    // routine just adds the note.
    if (team->teamMatch.forcedSubstitution) {
        team->ForcedSubstitutionByComputer(match, gameTime);
    }
    return Flash("Substitutions");
}

Routine WindowlessScreens::ShowPenaltyPlayersView(Team* team) {
    team->FillPenaltyPlayers();
    return Flash("PenaltyPlayers");
}

RoutineOf<bool> WindowlessScreens::ShowCoachEventView(CoachEventType eventType, Coach*, Team*) {
    Note(EnumName(eventType));
    // True for an invitation while `acceptsInvitations` is set; any other event gets false.
    co_return eventType == CoachEventType::Invited&& acceptsInvitations;
}

Routine WindowlessScreens::ShowCoachNews(float) {
    // Raised even on a day without news, and before the list is cleared, so that listeners can
    // still read it.
    newsDue.Raise();
    auto& news = World::instance->properties.coachEventNews;
    if (!news.IsEmpty()) {
        Note("CoachNews");
    }
    news.Clear();
    co_return;
}

void WindowlessScreens::ShowAccountRegistration(std::shared_ptr<Account>, std::function<void(std::shared_ptr<Account>)>,
                                                std::function<void()> onGiveUp) {
    Note("Account");
    // Called without a check, so the caller has to pass a function.
    onGiveUp();
}

Routine WindowlessScreens::AnnounceCoachEvents() {
    for (Coach* coach : World::instance->allCoaches) {
        for (CoachEvent& event : coach->coachEvents) {
            // The flag is cleared first, even for a coach who is not present, so a later call does
            // not announce the event again.
            if (std::exchange(event.shallAnnounce, false) && coach->Present(SimulationFlag::Other)) {
                Note(EnumName(event.coachEventType));
            }
        }
    }
    co_return;
}

void WindowlessScreens::ShowInfoPopUp(const std::string& title, const std::string& description, Action okAction) {
    Note(title);
    Note(description);
    RunIfSet(okAction);
}

void WindowlessScreens::ShowDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                                        Action noAction) {
    Note(title);
    Note(description);
    RunIfSet(answersYes ? yesAction : noAction);
}
