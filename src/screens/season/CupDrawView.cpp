/*
 * Shows the next round of the cup picked in the strip at the top. RefreshView turns the cup's
 * clubs into rows, ties first and then the clubs that skip the round, and notes each row with the
 * coach scroll so that human coaches come into sight. Fields and Club turn a row into what the
 * list displays.
 */
#include "screens/season/CupDrawView.h"

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/world/World.h"
#include "screens/season/ClubCell.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

void CupDrawView::Initialize(const Competition* baseCompetition) {
    // Set before the strip starts, because Club reads it while the rows are filled.
    viewMode = baseCompetition != nullptr ? CupDrawViewMode::Sale : CupDrawViewMode::Normal;
    Set("clubsLeft", "");
    // The empty state has to come before the strip is set up, or it could wipe out what a
    // selection has already filled in.
    SetRows("draw", 0, {});
    topHScrollController.Initialize(
        World::instance->allCompetitions.GetActiveCompetitionsByPhase(CompetitionPhase::FinalPhase), baseCompetition,
        [this](const Competition* cup) { RefreshView(cup); });
}

void CupDrawView::RefreshView(const Competition* selected) {
    ListOfTeams playing = selected->GetTeamsInCupState(IsInCup::Playing);
    playing.SortByCupOrder(selected);
    ListOfTeams skipping = selected->GetTeamsInCupState(IsInCup::SkipNext);
    skipping.SortByName();

    std::vector<DrawRow> rows;
    coachScroll.Clear();
    const auto add = [&](const ListOfTeams& clubs, int indexInSection) {
        const int index = static_cast<int>(rows.size());
        // Each row is its own group end, so the scroll goes no further than the coach's own row.
        coachScroll.Record(clubs, index, index);
        // A skipping club is added as a list of one, for which the second club is null; Fields
        // tells the two kinds of row apart by that. Shading starts afresh in each section.
        rows.push_back({clubs[0], clubs.At(1), indexInSection % 2 == 0});
    };
    for (int tie = 0; tie < playing.Count() / 2; ++tie) {
        // Neighbours in cup order meet: clubs 0 and 1 form the first tie, 2 and 3 the second. With
        // 8 clubs playing and 3 skipping there are 4 ties and 3 single rows, and 11 clubs left.
        add({playing[2 * tie], playing[2 * tie + 1]}, tie);
    }
    for (int i = 0; i < skipping.Count(); ++i) {
        add({skipping[i]}, i);
    }
    Set("clubsLeft", rows.empty() ? "" : Translate("CUP_CLUBS_LEFT", playing.Count() + skipping.Count()));
    SetRows("draw", rows, [this](const DrawRow& row) { return Fields(row); });
    coachScroll.GoToPosition();
}

Row CupDrawView::Fields(const DrawRow& row) const {
    const bool isTie = row.second != nullptr;
    return {{"section", Translate(isTie ? "CUP_MATCHES" : "CUP_SKIPTITLE")},
            {"shaded", row.shaded},
            {"highlighted", row.first->HasHumanCoach() || (isTie && row.second->HasHumanCoach())},
            {"isTie", isTie},
            {"first", Club(row.first)},
            {"second", isTie ? Club(row.second) : ClubCell(nullptr, "")}};
}

Row CupDrawView::Club(Team* team) const {
    const Action showSquad = [team] { Screens().ShowPlayerListView(team, team, nullptr, false, {}); };
    return ClubCell(team, team->ShortName(), viewMode == CupDrawViewMode::Sale ? showSquad : Action());
}

void ScreenController::ShowCupDrawView(Competition* baseCompetition, Team* /*baseTeam*/) {
    ZubView::Open<CupDrawView>(baseCompetition);
}
