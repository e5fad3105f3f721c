/*
 * Fills the closing card of one competition in three steps: its heading, its podium and its
 * leading scorer. The podium and scorer parts each cope with missing data, so the card can open
 * without them. The routine at the end starts the timer and waits until the view reports input.
 */
#include "screens/season/EndOfSeasonView.h"

#include "engine/DataManager.h"
#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/player/Player.h"
#include "platform/Log.h"
#include "screens/season/WinnersRows.h"
#include "ui/ScreenController.h"

void EndOfSeasonView::Initialize(const Competition* competition) {
    Set({{"competitionName", competition->GetName()},
         {"competitionFlag", competition->GetIcon()},
         {"season", DataManager::instance->properties.currentSeasonNumber}});
    FillPodium(competition);
    FillBestScorer(competition);
}

void EndOfSeasonView::FillPodium(const Competition* competition) {
    const Podium& podium = competition->podium;
    // The winner and the second must both have a club. Otherwise a warning is logged and the
    // places stay empty, rather than showing half a podium.
    const bool isFilled = podium.GetWinner().MyTeam() != nullptr && podium.GetSecond().MyTeam() != nullptr;
    if (!isFilled) {
        Log::Warning("ERROR: podium not filled!");
    }
    Set("places", isFilled ? PodiumPlaces(podium) : std::vector<Row>());
}

void EndOfSeasonView::FillBestScorer(const Competition* competition) {
    // Brings the scorer lists up to date before the first entry is read below.
    DataManager::instance->UpdateStrikers(false, false, false);
    const CompetitionStrikersCriteria criteria = competition->configuration.strikersCriteria;
    // With lists by division, only the first division's leading scorer appears on the card. In the
    // other cases `division` stays null and the competition's own list is used.
    const Division* division =
        criteria == CompetitionStrikersCriteria::PerDivision ? competition->divisions.At(0) : nullptr;
    const Player* best = (division != nullptr ? division->strikers : competition->strikers).At(0);
    Set({{"listsScorers", criteria != CompetitionStrikersCriteria::None},
         {"bestScorerName", best != nullptr ? best->GetName() : "-"},
         {"bestScorerValue", best != nullptr ? std::to_string(best->playerSeason.GetGoals(competition)) : "-"}});
}

Routine ScreenController::ShowEndSeasonView(Competition* competition, Team* /*bestAttack*/, float secondsToClose) {
    const auto view = ZubView::Open<EndOfSeasonView>(competition);
    view->StartTimeToClose(secondsToClose);
    co_await view->WaitForInput();
}
