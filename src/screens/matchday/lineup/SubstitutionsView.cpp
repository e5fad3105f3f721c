/*
 * Runs the line-up screen, both before a match and for substitutions during it. Presses and drops
 * are checked against the line-up rules and end in a swap, a player taken off, a pending first
 * pick or a hint. Changes to the line-up finish in LineUpChanged, which drops the pick, works out
 * the status again and redraws; OnPlayerSelected and PlayerDropped rely on that status being set.
 * Before the match swaps are free, while in the match an exchange between lists needs a
 * confirmation and is recorded with the minute.
 */
#include "screens/matchday/lineup/SubstitutionsView.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

/// The side's list shown by the template's list of that name.
PlayerList PlayerListNamed(const std::string& name) {
    // Any name other than "bench" and "unused" means the players on the pitch.
    return name == "bench" ? PlayerList::Substitute : name == "unused" ? PlayerList::Unused : PlayerList::Selected;
}

}  // namespace

void SubstitutionsView::Initialize(Match* match, Team* team, RunMode mode, Action playAction, int minute) {
    currentMatch = match;
    gameTime = minute;
    onPlayPressed = std::move(playAction);
    Set({{"PlayPressed", [this] { PlayPressed(); }},
         {"FormationPressed", [this](int index) { FormationPressed(index); }},
         {"ReorderSelectedPlayers", [this](int from, int to) { ReorderSelectedPlayers(from, to); }},
         {"PlayerDropped",
          [this](int from, const std::string& list, int to) { PlayerDropped(from, {PlayerListNamed(list), to}); }},
         {"RefreshPlayingPlayersCheckbox", [this](bool on) { RefreshPlayingPlayersCheckbox(on); }}});
    ShowTeam(team, mode);
}

Routine SubstitutionsView::WaitForInput() const {
    // The condition is never true, so the wait ends only when the view closes.
    co_await UntilClosedOr([] { return false; });
}

TeamMatch& SubstitutionsView::Side() const {
    return myTeam->teamMatch;
}

void SubstitutionsView::ShowTeam(Team* team, RunMode mode) {
    myTeam = team;
    runMode = mode;
    // Clearing the status makes LineUpChanged see a change whatever the new one is, so the help
    // for the new side always appears.
    modeStatus.reset();
    RefreshPlayersIfWanted();
    LineUpChanged();
}

// Switching sides works only during a match, and only once the current side may be left and the
// other is not in the middle of a penalty shoot-out. A side without a human coach is shown
// read-only.
void SubstitutionsView::TeamSelected(Team* team) {
    if (!IsBeforeMatch() && team == myTeam) {
        return;
    }
    if (IsBeforeMatch() || !MayLeave() || team->teamMatch.penaltyShootoutStatus == PenaltyShootoutStatus::Shooting) {
        ShowHelp();
        return;
    }
    ShowTeam(team, team->HasPresentCoach(SimulationFlag::Match) ? RunMode::Substitutions : RunMode::ReadOnly);
}

// The order of the tests matters. Pressing the picked row again drops the pick before any rule is
// asked; a player who must go leaves without a partner; and the keeper case must come before the
// ordinary substitution, as the empty goal has no player to name in the dialog.
void SubstitutionsView::OnPlayerSelected(LineUpPlace place) {
    if (firstSelectedPlayer == place) {
        firstSelectedPlayer.reset();
        ResetView();
    } else if (!CanPick(Side(), *modeStatus, firstSelectedPlayer, place)) {
        ShowHelp();
    } else if (TakesPlayerOff(*modeStatus)) {
        Side().SetPlayer(place.list, place.index, nullptr);
        LineUpChanged();
    } else if (firstSelectedPlayer && PicksKeeperForGoal(Side(), *firstSelectedPlayer, place)) {
        PickKeeper(*firstSelectedPlayer, place);
    } else if (firstSelectedPlayer) {
        SubstitutePlayer(*firstSelectedPlayer, place);
    } else {
        firstSelectedPlayer = place;
        ResetView();
    }
}

void SubstitutionsView::PickKeeper(LineUpPlace first, LineUpPlace second) {
    // Keeps the keeper's place as the pick, whichever of the two was pressed first; the next press
    // on the pitch then names the player who makes way.
    firstSelectedPlayer = first.list == PlayerList::Selected ? second : first;
    ResetView();
}

void SubstitutionsView::SubstitutePlayer(LineUpPlace first, LineUpPlace second) {
    if (IsBeforeMatch() || first.list == second.list) {
        SwapPlayers(first, second);
        return;
    }
    const Player* leaving = Side().GetPlayer(first.list, first.index);
    const Player* coming = Side().GetPlayer(second.list, second.index);
    // The picks may come in either order; this puts the player on the pitch in `leaving` for the
    // text of the dialog.
    if (second.list == PlayerList::Selected) {
        std::swap(leaving, coming);
    }
    Screens().ShowDialogPopUp("SUBSTITUTES_TITLE_SUBSTITUTION",
                              Translate("SUBSTITUTES_CONFIRMSUBMSG", leaving->GetName(), leaving->PositionDesc(),
                                        leaving->skill, coming->GetName(), coming->PositionDesc(), coming->skill),
                              WhileOpen([this, first, second] { SwapPlayers(first, second); }),
                              WhileOpen([this] { LineUpChanged(); }));
}

void SubstitutionsView::SwapPlayers(LineUpPlace first, LineUpPlace second) {
    const auto swap = [this](LineUpPlace one, LineUpPlace other) {
        if (IsBeforeMatch()) {
            myTeam->SubstitutePlayers(one.list, other.list, one.index, other.index);
        } else {
            myTeam->SubstitutePlayersInMatch(currentMatch, one.list, other.list, one.index, other.index, gameTime);
        }
    };
    swap(first, second);
    // Finds the spot on the pitch where somebody has just arrived. If a keeper from the bench
    // replaces the player at spot 4 while the goal is empty, the second swap exchanges spots 4 and
    // 0 and puts him in goal. It must follow the first swap, because GoesInGoal looks at who
    // stands there now.
    const LineUpPlace arrival = second.list == PlayerList::Selected ? second : first;
    if (first.list != second.list && arrival.list == PlayerList::Selected && GoesInGoal(Side(), arrival.index)) {
        swap({PlayerList::Selected, 0}, arrival);
    }
    LineUpChanged();
}

void SubstitutionsView::ReorderSelectedPlayers(int from, int to) {
    Side().ReorderSelectedPlayers(from, to);
    LineUpChanged();
}

void SubstitutionsView::PlayerDropped(int from, LineUpPlace target) {
    // The same as pressing the dragged row and then the one it was dropped on, so the same rules hold; a drop that
    // is refused leaves nothing picked.
    if (!IsEditable()) {
        return;
    }
    const LineUpPlace dragged{PlayerList::Selected, from};
    // Drops an earlier pick but remembers that there was one, since a refused drop must then
    // redraw the rows to remove its mark.
    const bool hadPick = std::exchange(firstSelectedPlayer, std::nullopt).has_value();
    const bool takenOff = TakesPlayerOff(*modeStatus);
    // Tests the dragged row alone and then together with the target. When the player has to leave
    // the pitch anyway, it does not matter where he is dropped.
    if (!CanPick(Side(), *modeStatus, {}, dragged) || (!takenOff && !CanPick(Side(), *modeStatus, dragged, target))) {
        ShowHelp();
        if (hadPick) {
            ResetView();
        }
    } else if (takenOff) {
        OnPlayerSelected(dragged);
    } else if (PicksKeeperForGoal(Side(), dragged, target)) {
        PickKeeper(dragged, target);
    } else {
        SubstitutePlayer(dragged, target);
    }
}

void SubstitutionsView::FormationPressed(int index) {
    // `at` throws for an index outside the list of formations.
    Side().SetFormation(FormationsData::gameFormations.at(index));
    RefreshPlayersIfWanted();
    LineUpChanged();
}

void SubstitutionsView::RefreshPlayingPlayersCheckbox(bool on) {
    myTeam->MyCoach()->refreshPlayersInSubstitutionView = on;
    RefreshPlayersIfWanted();
    LineUpChanged();
}

// The best players are chosen anew only before the match, and only if the coach wants it; during a
// match the line-up is left alone. The other two lists are sorted in either case, so places in
// them noted earlier may now hold someone else.
void SubstitutionsView::RefreshPlayersIfWanted() {
    if (IsBeforeMatch() && myTeam->MyCoach()->refreshPlayersInSubstitutionView) {
        myTeam->RefreshBestPlayersForCurrentFormation();
    }
    Side().substitutePlayers.SortByPosition();
    Side().unusedPlayers.SortByPosition();
}

void SubstitutionsView::LineUpChanged() {
    // A pick is a list and an index, which may point to another player after the change.
    firstSelectedPlayer.reset();
    if (IsEditable()) {
        myTeam->ComputeAverageAttackDefence();
    }
    const SubstitutionModeStatus status = ComputeSubstitutionModeStatus(Side(), runMode == RunMode::Substitutions);
    // Stores the new status and shows the help only if it differs from the old one, so a series of
    // ordinary swaps does not repeat the same hint.
    if (std::exchange(modeStatus, status) != status) {
        ShowHelp();
    }
    ResetView();
}

std::string SubstitutionsView::HelpKey() const {
    if (!IsEditable()) {
        return "";
    }
    if (IsBeforeMatch() && modeStatus == SubstitutionModeStatus::Standard) {
        return "SUBSTITUTES_HELP_SELECTPLAYERS";
    }
    if (modeStatus == SubstitutionModeStatus::NoKeeper && MayBringKeeperOn(Side())) {
        return "SUBSTITUTES_HELP_NOKEEPER_BENCH";
    }
    // The key comes from the name of the status: RedCard gives SUBSTITUTES_HELP_REDCARD. Renaming
    // a status therefore needs the matching text key renamed as well.
    return "SUBSTITUTES_HELP_" + Text::ToUpper(EnumName(*modeStatus));
}

void SubstitutionsView::ShowHelp() const {
    if (const std::string key = HelpKey(); !key.empty()) {
        Screens().ShowHint(*this, key);
    }
}

// Closes the view before running the action, which may be empty. The loading view follows only
// before a match.
void SubstitutionsView::PlayPressed() {
    Close();
    RunIfSet(onPlayPressed);
    if (IsBeforeMatch()) {
        Screens().ShowLoadingView("WAIT_PREPARE_MATCHES");
    }
}

// Before the match, going back closes the view without running the play action, so the hub
// underneath stays. During a match it counts as pressing Play, but only when the side may be left.
void SubstitutionsView::BackPressed() {
    if (IsBeforeMatch()) {
        Close();
    } else if (MayLeave()) {
        PlayPressed();
    } else {
        ShowHelp();
    }
}

Routine ScreenController::ShowSubstitutionView(Match* match, Team* team, SubstitutionsRunMode mode,
                                               Action onPlayPressed, bool waitForInput, int gameTime) {
    const auto view = ZubView::Open<SubstitutionsView>(match, team, mode, std::move(onPlayPressed), gameTime);
    // Without the wait the routine ends as soon as the view is open, as when the hub opens it;
    // with it the caller is held until the view closes.
    if (waitForInput) {
        co_await view->WaitForInput();
    }
}
