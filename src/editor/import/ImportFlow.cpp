#include "editor/import/ImportFlow.h"

#include "editor/import/NewTeamsPopUp.h"
#include "editor/import/PackageLoadedPopUp.h"
#include "model/database/LoadAndSavingTeams.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/dialogs/LoadingView.h"

Routine RunWithProgress(std::string description, std::function<Routine(ProgressAction)> job, Action stop) {
    const bool canStop = static_cast<bool>(stop);
    const auto view = Screens().ShowLoadingWithProgressView(description, canStop, std::move(stop));
    co_await NextFrame();
    co_await job([view](float percent) {
        if (view) {
            view->UpdateProgress(percent);
        }
    });
    view.Close();
}

RoutineOf<bool> ImportFlow::MatchIncomingTeams() {
    isMatching = true;
    co_await RunWithProgress("WAIT_OPEN_TEAMS_PACKAGE", std::bind_front(&LoadTeamsConflicts::SolveConflicts, &matcher),
                             [this] { matcher.Stop(); });
    isMatching = false;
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
            action = view->WhileOpen([listener] { listener->OnImportClosed(); });
        }
    }
    return action;
}
