#pragma once

#include <optional>
#include <vector>

#include "engine/MatchDayClock.h"
#include "screens/matchday/live/MatchPages.h"
#include "screens/matchday/live/MatchRow.h"
#include "ui/ZubView.h"

class PenaltyView;

/// The live match day: every match of one competition at a time, under the running clock. It owns that clock and
/// decides nothing itself. A tap on a club opens its line-up, and holds the clock as the pause does.
class MatchesView final : public ZubView, private MatchDayDisplay {
public:
    void Initialize(ListOfMatches& dayMatches);
    Routine WaitForMatchesFinished() const;
    const MatchDayClock& Clock() const { return *clock; }

    void ResetView() override;
    void BackPressed() override { PausePressed(); }
    /// Holds the clock until that view, a question put to the coaches, has closed.
    void HoldWhileOpen(const ZubView& view);

private:
    void PausePressed();
    void OnTeamClick(Team* team, Match* match);
    /// Holds the clock for as long as the screen is open, and as long as any other that holds it.
    Routine WaitForUnpause(Routine screen);

    void ShowPages(const Match* preSelectedMatch);
    void SelectMatchPage(int index, bool recordAction);

    void UpdateClock() override;
    void UpdateMatchesInfo() override;
    void ShowRemainingMatches() override;
    void ShowPenalty(Match* match, Team* kicking) override;
    RoutineOf<Player*> ChoosePenaltyTaker() override;
    void ShowPenaltyTaker(Player* taker) override;
    void ShowPenaltyResult(MatchEventType result) override;
    void HidePenalty() override;
    void PreparePenaltyMode() override;
    void UpdatePenaltyEvents() override;
    void ShootoutDecided() override;

    ListOfMatches* matches = nullptr;  ///< Those still running.
    std::optional<MatchDayClock> clock;
    std::vector<MatchPage> matchPages;
    std::vector<MatchRow> rows;  ///< Of the page in sight.
    ViewPointer<PenaltyView> penaltyView;
    int holds = 0;  ///< Screens and questions open over the day that hold its clock.
};
