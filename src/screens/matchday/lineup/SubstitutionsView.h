#pragma once

#include <optional>

#include "screens/matchday/lineup/LineUpRules.h"
#include "ui/ScreenModes.h"
#include "ui/ZubView.h"

class Match;
class Team;

/// A club's line-up. Before a match its coach picks the eleven, the bench and the formation here; during one he makes
/// substitutions, and anyone may look at a side that the computer runs. Two presses swap two players; a player dragged
/// along the pitch list moves to another spot, and one dropped on a row of another list swaps with its player.
class SubstitutionsView : public ZubView {
public:
    using RunMode = SubstitutionsRunMode;

    /// `gameTime` is the minute, -1 before the match. `onPlayPressed` runs when the coach confirms.
    void Initialize(Match* match, Team* team, RunMode mode, Action onPlayPressed, int gameTime);
    Routine WaitForInput() const;

    void ResetView() override;
    void BackPressed() override;

private:
    // What the coach does (SubstitutionsView.cpp)
    void ShowTeam(Team* team, RunMode mode);
    void TeamSelected(Team* team);
    void OnPlayerSelected(LineUpPlace place);
    /// Of the empty goal and a keeper off the pitch, the keeper stays picked.
    void PickKeeper(LineUpPlace first, LineUpPlace second);
    void SubstitutePlayer(LineUpPlace first, LineUpPlace second);
    void SwapPlayers(LineUpPlace first, LineUpPlace second);
    void ReorderSelectedPlayers(int from, int to);
    void PlayerDropped(int from, LineUpPlace target);
    void FormationPressed(int index);
    void RefreshPlayingPlayersCheckbox(bool on);
    void RefreshPlayersIfWanted();
    void LineUpChanged();
    /// What the coach is asked to do next; empty where he can change nothing.
    std::string HelpKey() const;
    void ShowHelp() const;
    void PlayPressed();

    // What he sees (SubstitutionsViewContents.cpp)
    Row ClubHeader(Team* team);
    Row PlayerRow(LineUpPlace place);
    std::vector<Row> DiagramSpots();
    void FillScores();
    void FillEvents();

    TeamMatch& Side() const;
    bool IsBeforeMatch() const { return runMode == RunMode::SelectPlayers; }
    bool IsEditable() const { return IsBeforeMatch() || runMode == RunMode::Substitutions; }
    bool MayLeave() const { return !IsEditable() || IsSettled(*modeStatus); }

    Match* currentMatch = nullptr;
    Team* myTeam = nullptr;
    int gameTime = -1;
    RunMode runMode = RunMode::ReadOnly;
    std::optional<SubstitutionModeStatus> modeStatus;  ///< None until it is first computed for the club shown.
    std::optional<LineUpPlace> firstSelectedPlayer;
    Action onPlayPressed;
};
