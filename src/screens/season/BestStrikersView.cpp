#include "screens/season/BestStrikersView.h"

#include "engine/DataManager.h"
#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/player/Player.h"
#include "screens/season/ClubCell.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

/// One line of a competition's list, or of a division's. Without a player it says that nobody has scored.
struct Scorer {
    const Competition* competition;
    const Division* division;
    const Player* player;
    int index;
};

void AddScorers(std::vector<Scorer>& scorers, const Competition* competition, const Division* division) {
    const ListOfPlayers& strikers = division != nullptr ? division->strikers : competition->strikers;
    for (int i = 0; i < std::max(strikers.Count(), 1); ++i) {
        scorers.push_back({competition, division, strikers.At(i), i});
    }
}

/// Null when he has moved to a club that does not play there, or in a list by divisions, not in that division. A
/// list of the whole competition names the club wherever it plays in it, in a group or not.
const Team* ClubOf(const Scorer& scorer) {
    const Team* team = scorer.player != nullptr ? scorer.player->MyTeam() : nullptr;
    const bool playsThere = team != nullptr && scorer.competition->HasTeam(team) &&
                            (scorer.division == nullptr || team->MyDivision(scorer.competition) == scorer.division);
    return playsThere ? team : nullptr;
}

Row Fields(const Scorer& scorer) {
    const Player* player = scorer.player;
    const Team* team = ClubOf(scorer);
    return {{"section", scorer.division != nullptr ? scorer.division->GetShortName() : scorer.competition->GetName()},
            {"shaded", scorer.index % 2 == 0},
            {"highlighted", team != nullptr && team->HasHumanCoach()},
            {"isScorer", player != nullptr},
            {"name", player != nullptr ? player->GetName() : Translate("BESTSTRIKERS_EMPTY")},
            {"club", ClubCell(team, team != nullptr ? team->ShortName() : "")},
            {"goals", player != nullptr ? std::to_string(player->playerSeason.GetGoals(scorer.competition)) : ""}};
}

}  // namespace

void BestStrikersView::Initialize(const Competition* baseCompetition) {
    DataManager::instance->UpdateStrikers(false, false, false);
    SetRows("strikers", 0, {});
    topHScrollController.Initialize(DataManager::instance->allCompetitions, baseCompetition,
                                    [this](const Competition* competition) { RefreshView(competition); });
}

void BestStrikersView::RefreshView(const Competition* competition) {
    std::vector<Scorer> scorers;
    if (competition->configuration.strikersCriteria == CompetitionStrikersCriteria::Global) {
        AddScorers(scorers, competition, nullptr);
    } else if (competition->configuration.strikersCriteria == CompetitionStrikersCriteria::PerDivision) {
        for (const Division* division : competition->divisions) {
            AddScorers(scorers, competition, division);
        }
    }
    SetRows("strikers", scorers, Fields);
    GoToPosition("strikers", 0);
}

Routine ScreenController::ShowBestStrikersView(Competition* baseCompetition, float secondsToClose) {
    const auto view = ZubView::Open<BestStrikersView>(baseCompetition);
    view->StartTimeToClose(secondsToClose);
    co_await view->WaitForInput();
}
