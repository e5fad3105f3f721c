/*
 * Lists a club's penalty takers in kicking order and lets them be rearranged. A drag arrives as
 * PlayersChanged, two taps as OnPlayerSelected; both change the order held in the club's teamMatch
 * and then redraw the rows from it, so the view keeps no copy of its own.
 */
#include "screens/matchday/live/PenaltyPlayersView.h"

#include "model/club/Team.h"
#include "screens/matchday/lineup/SubstituteRow.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

void PenaltyPlayersView::Initialize(Team* club) {
    team = club;
    // Comes before SetRows, which takes the row count from this list.
    team->FillPenaltyPlayers();
    Set({{"teamName", team->Name()}, {"logo", DrawLogoOnImage(team)}, {"PlayersChanged", [this](int from, int to) {
                                                                           PlayersChanged(from, to);
                                                                       }}});
    SetRows("takers", team->teamMatch.penaltyPlayers.Count(), [this](int index) -> Row {
        // Rows before the sudden-death limit carry their turn, counted from 1, so index 0 shows
        // the ordinal of 1. Later rows show no ordinal, as the shoot-out may end before their
        // turn.
        const bool certainToKick = index < PENALTIES_COUNT_UNTIL_SUDDEN_DEATH;
        return SubstituteRow(team->teamMatch.penaltyPlayers[index])
            .Set("alert",
                 certainToKick ? Util::OrdinalString(index + 1, LanguageController::instance->activeLanguage) : "")
            .Set("alertColor", ConfigManager::instance->COLOR_COACH_HUMAN)
            .Set("selected", firstSelectedPlayer == index)
            .Set("press", [this, index] { OnPlayerSelected(index); });
    });
}

void PenaltyPlayersView::OnPlayerSelected(int index) {
    // Tests whether a row is selected, not its number, so row 0 counts as a selection too. Tapping
    // rows 0 and 3 swaps those two places.
    if (firstSelectedPlayer) {
        team->SubstitutePlayers(PlayerList::Penalty, PlayerList::Penalty, *firstSelectedPlayer, index);
        firstSelectedPlayer.reset();
    } else {
        firstSelectedPlayer = index;
    }
    RefreshRows("takers");
}

void PenaltyPlayersView::PlayersChanged(int from, int to) {
    team->teamMatch.ReorderPenaltyPlayers(from, to);
    // The selection is an index, and after the move that index may belong to another player.
    firstSelectedPlayer.reset();
    RefreshRows("takers");
}

Routine ScreenController::ShowPenaltyPlayersView(Team* team) {
    const auto view = ZubView::Open<PenaltyPlayersView>(team);
    co_await Until([view] { return !view; });
}
