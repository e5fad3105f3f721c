#pragma once

#include <map>

#include "editor/import/ImportReview.h"
#include "ui/ZubView.h"

class NewTeamsPopUp;

/// One incoming club of the open review, as the team card sees it and decides about it.
struct NewTeamRow {
    /// Ticks the incoming club.
    void ConfirmConflict() const;
    /// Leaves the local club as it is.
    void NegateConflict() const;
    /// Keeps both: the incoming club becomes a new one.
    void ChangeConflictToNewStatus() const;

    ViewPointer<NewTeamsPopUp> review;
    int teamResolutionIndex = 0;
};

/// The review of an import. The player goes through the incoming clubs by country and region, sees what each would
/// change, ticks those he wants and applies or discards the lot.
class NewTeamsPopUp : public ZubView {
public:
    void Initialize(Action closeAction);

    void ResetView() override;
    void BackPressed() override;
    void Close() override;

private:
    friend struct NewTeamRow;
    using Scope = ImportReview::Scope;

    void Show(Scope newScope);
    bool ShowsTeams() const;
    std::string PlaceName() const;
    std::vector<Scope> Areas() const;
    Row AreaRow(Scope area);
    Row TeamRow(int index);
    Row TickOf(Scope area);
    void Tick(int index, bool ticked, bool showLocal);
    void OpenConflictTeamInfoView(int index);

    void ConfirmChanges();
    Routine UpdateSelectedTeams();
    void CloseButton();

    ImportReview review;
    Scope scope;
    /// By resolution, whether a row that the player has dealt with shows the local club or the incoming one.
    std::map<int, bool> showsLocalTeam;
    /// The countries' counts are of the local clubs again, not of the incoming ones.
    bool countsAreLocal = false;
    Action onClose;
};
