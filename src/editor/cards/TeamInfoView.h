#pragma once

#include <functional>

#include "editor/import/NewTeamsPopUp.h"
#include "model/database/DbTeam.h"
#include "ui/ZubView.h"

/// The team card: one club with its colours, logo, names, coach, level, place and squad, marked when it cannot take
/// part in a career. From the editor it leads to the team and player forms; from an import review it compares an
/// incoming club with the local one it matches and lets the player decide which is kept, or whether both are.
class TeamInfoView : public ZubView {
public:
    /// Shows a copy of a club of the database the editor works on.
    void Initialize(const DbTeam& team, std::function<void(bool teamWasChanged)> onClose);
    /// For the review's row of an incoming club.
    void InitializeInConflitMode(NewTeamRow row);

    void ResetView() override;
    void Close() override;

private:
    void FillView(const DbTeam& shown);
    void FillTeamInfo();
    void FillPlayersList();
    void CheckWarnings();
    void WarningMessageButton() const;
    int TeamIndex() const;
    void ReadTeamAgain();

    void OpenEditTeam();
    void OnTeamInfoUpdate();
    void OnTeamDeleted();
    void OpenEditPlayer(int squadIndex);

    const TeamsResolution* Resolution() const;
    void ShowVersion(bool incoming);
    void OldTeamConflict();
    void NewTeamConflict();
    void vTogglePressed(bool on);
    void KeepbothPressed();
    void CloseConflictTeamInfoView();

    DbTeam team;  ///< The card's own copy of the shown record.
    bool conflictMode = false;
    NewTeamRow newTeamRow;
    std::function<void(bool)> onClose;
    bool teamWasChanged = false;
    bool takesIncoming = true;  ///< In conflict mode: the incoming version is to be taken.
};
