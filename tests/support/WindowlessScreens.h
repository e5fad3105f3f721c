#pragma once

#include <string>
#include <vector>

#include "engine/CareerScreens.h"
#include "platform/Signal.h"
#include "services/Dialogs.h"

class MatchDayClock;

/// The screens of a career, for tests and benchmarks that have no window. Each does to the world what the real one
/// does and closes at once. Human coaches keep their line-up, bid for nobody and give the answers set here.
class WindowlessScreens final : public CareerScreens, public Dialogs {
public:
    /// What the line-up screen does when its coach presses Play without changing anything.
    static void PressPlay(Team* team);

    /// The names of the screens and the keys of the messages since the last call, oldest first.
    std::vector<std::string> TakeShown();

    /// Stands in for the team hub. It may return without pressing Play, and the day then waits.
    std::function<void(Team*, Match*)> teamView = [](Team* team, Match*) { PressPlay(team); };
    bool acceptsInvitations = true;
    bool answersYes = false;  ///< To the questions of `ShowDialogPopUp`.
    bool notesShown = true;   ///< Off for runs so long that the notes would show in the memory used.
    std::string loadingView;  ///< The description on the overlay; empty while there is none.
    Action loadingViewBack;   ///< What Back on the overlay does.

    Signal<const MatchDayClock&> matchesPlayed;  ///< The day's matches are in the world's `recordedMatches`.
    Signal<> newsDue;                            ///< The coach news is still listed and sold players have not moved.

    void ShowTeamView(Team* team, Match* currentMatch) override;
    Routine ShowAuctionView(Player* player, std::int64_t baseValue, bool humanSellingPlayer, bool forcedSell,
                            std::function<void()> onCloseView) override;
    Routine ShowMatchesView() override;
    Routine ShowMatchSubstitutions(Match* match, Team* team, int gameTime) override;
    Routine ShowPenaltyPlayersView(Team* team) override;
    Routine ShowMatchesResumeView() override { return Flash("MatchResume"); }
    RoutineOf<bool> ShowCoachEventView(CoachEventType eventType, Coach* coach, Team* team) override;
    Routine ShowStandingsView(Competition*, int, Team*) override { return Flash("Standings"); }
    Routine ShowCoachNews(float secondsToClose) override;
    /// The coach gives up.
    void ShowAccountRegistration(std::shared_ptr<Account> account,
                                 std::function<void(std::shared_ptr<Account>)> onCoachComplete,
                                 std::function<void()> onGiveUp) override;
    Routine ShowEndSeasonView(Competition*, Team*, float) override { return Flash("EndOfSeason"); }
    Routine ShowBestStrikersView(Competition*, float) override { return Flash("BestStrikers"); }
    Routine AnnounceCoachEvents() override;

    void ShowInfoPopUp(const std::string& title, const std::string& description, Action okAction) override;
    void ShowDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                         Action noAction) override;
    void ShowToastMessage(const std::string& message, const std::vector<std::string>&) override { Note(message); }
    void ShowLoadingView(const std::string& description, Action onBack) override {
        loadingView = description;
        loadingViewBack = std::move(onBack);
    }
    void HideLoadingView() override {
        loadingView.clear();
        loadingViewBack = {};
    }

private:
    void Note(std::string_view what);
    Routine Flash(std::string_view screen);

    std::vector<std::string> shown;
};
