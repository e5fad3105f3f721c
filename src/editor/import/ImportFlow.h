#pragma once

#include "editor/import/LoadTeamsConflicts.h"
#include "model/database/TeamsImporter.h"
#include "services/Dialogs.h"

/// A screen that shows something of the local clubs and may lie under an import: the team editor, the package list.
class ImportListener {
public:
    /// The review has closed, or duplicates were merged after it.
    virtual void OnImportClosed() = 0;

protected:
    ~ImportListener() = default;
};

/// Leads the clubs that reach the store through the matcher, behind a progress bar, and on to the import's screens.
class ImportFlow final : public TeamsImporter {
public:
    RoutineOf<bool> MatchIncomingTeams() override;
    bool WasStopped() const override { return matcher.WasStopped() || hasFailed; }
    void ShowFileInformation(const std::string& countryCodes) override;
    void ShowReview() override;
    bool IsUnderWay() const override;

private:
    LoadTeamsConflicts matcher;
    bool isMatching = false;
    bool hasFailed = false;  ///< The last matching failed, as when memory ran out, and the player was told.
};

/// Covers the screen with a progress bar for as long as the job runs. With a stop action, Back and the bar's cancel
/// button run it.
Routine RunWithProgress(std::string description, std::function<Routine(ProgressAction)> job, Action stop = {});
