/*
 * Runs the comparison of incoming clubs behind a progress view, turns a failure into a message and
 * tells the caller whether there is anything to go through. The `isMatching` flag spans that wait,
 * and IsUnderWay combines it with the reading of a file and the import's open pop-ups.
 */
#include "editor/import/ImportFlow.h"

#include "editor/import/NewTeamsPopUp.h"
#include "editor/import/PackageLoadedPopUp.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Log.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/dialogs/LoadingView.h"

Routine RunWithProgress(std::string description, std::function<Routine(ProgressAction)> job, Action stop) {
    // Read before `stop` is moved from, after which its state could no longer be relied on.
    const bool canStop = static_cast<bool>(stop);
    const auto view = Screens().ShowLoadingWithProgressView(description, canStop, std::move(stop));
    // Lets a frame pass with the view open before the job begins.
    co_await NextFrame();
    try {
        co_await job([view](float percent) {
            if (view) {
                view->UpdateProgress(percent);
            }
        });
    } catch (...) {
        // Closed on failure too, or the view would stay up after its job; the caller still gets
        // the exception.
        view.Close();
        throw;
    }
    view.Close();
}

RoutineOf<bool> ImportFlow::MatchIncomingTeams() {
    isMatching = true;
    hasFailed = false;
    std::string failure;
    try {
        co_await RunWithProgress("WAIT_OPEN_TEAMS_PACKAGE",
                                 std::bind_front(&LoadTeamsConflicts::SolveConflicts, &matcher),
                                 [this] { matcher.Stop(); });
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Reached after success and after a caught exception alike, so IsUnderWay does not stay true.
    isMatching = false;
    if (!failure.empty()) {
        // As when memory runs out: nothing was taken in, and the files that wait may come.
        Log::Error("The clubs could not be compared: {0}", failure);
        hasFailed = true;
        // Drops what was matched before the failure, which also makes the result below false.
        matcher.teamsResolution.clear();
        Screens().ShowInfoPopUp("EDITOR_FILE_DAMAGED_TITLE", "EDITOR_FILE_COMPARING_FAILED_TEXT");
    }
    co_return !matcher.teamsResolution.empty();
}

void ImportFlow::ShowFileInformation(const std::string& countryCodes) {
    Screens().ShowTeamsFileInfoPopUp(countryCodes);
}

void ImportFlow::ShowReview() {
    Screens().ShowConflictTeamsView();
}

bool ImportFlow::IsUnderWay() const {
    const ViewStack& views = *ViewStack::instance;
    return isMatching || LoadAndSavingTeams::instance->IsReadingSharedFile() || views.Find<PackageLoadedPopUp>() ||
           views.Find<NewTeamsPopUp>();
}

Action ScreenController::GetConflictsViewOnCloseAction() {
    Action action;
    for (ZubView* view : ViewStack::instance->Views()) {
        if (auto* listener = dynamic_cast<ImportListener*>(view)) {
            // The loop does not stop here, so of several listeners the last in the order of
            // Views() gets the action. With none, the returned action is empty.
            action = view->WhileOpen([listener] { listener->OnImportClosed(); });
        }
    }
    return action;
}
