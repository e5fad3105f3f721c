/*
 * Shows the server's list of packages, sorted and filtered by the stored options, and passes a
 * chosen one to the club store. Initialize draws an empty list and then asks the server; later
 * changes of sorting or filter save the options and run FillList, which works from `updateFiles`
 * without a new request. A download goes from the confirming question through GetFileFromServer to
 * Downloaded, which records the package and queues its teams for import. The list request runs on
 * `routines` and the file transfer on `download`, so that StopLoad can end a transfer alone.
 */
#include "shell/packages/UpdatesView.h"

#include <algorithm>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamsImporter.h"
#include "online/UpdatesRecorder.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/ListOfParameters.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/LoadingView.h"

namespace {

// Options are stored as plain integers, so one outside the enum is moved to the nearest end: with
// four values, 7 becomes 3 and -1 becomes 0. This needs enum values that run from 0 without gaps.
template <class E>
E Clamped(int stored) {
    return static_cast<E>(std::clamp(stored, 0, static_cast<int>(EnumCount<E>()) - 1));
}

// Wraps round at the end, so repeated clicks pass through all the values: with three of them,
// index 2 gives (2 + 1) % 3 = 0.
template <class E>
E Next(E value) {
    return static_cast<E>((EnumIndex(value) + 1) % EnumCount<E>());
}

std::string TextKey(UpdateFile::SortFieldDownloads field) {
    return "SORT_FIELD_DOWNLOAD_" + Text::ToUpper(EnumName(field));
}

bool IsDownloaded(const UpdateFile& file) {
    return UpdatesRecorder::instance->CheckAlreadyDownloaded(file.fileGuid, file.fileVersion);
}

}  // namespace

void UpdatesView::Initialize() {
    sortField = Clamped<SortField>(ZubafonOptions::instance->fileSortFieldEnum);
    sortOrder = Clamped<SortOrder>(ZubafonOptions::instance->fileSortOrderEnum);
    Set({{"OnSortFieldClick", [this] { OnSortFieldClick(); }},
         {"OnSortOrderClick", [this] { OnSortOrderClick(); }},
         {"OnSortFieldAllOptions", [this] { OnSortFieldAllOptions(); }},
         {"ShowRecordedDownloadedFiles", [this](bool show) { ShowRecordedDownloadedFiles(show); }}});
    FillList();

    const auto listReceived = [this](std::vector<UpdateFile> files) {
        updateFiles = std::move(files);
        FillList();
        Screens().HideLoadingView();
    };
    // The overlay goes up before the request is made, since both the success and the failure
    // callback take it down.
    Screens().ShowLoadingView("WAIT_UPDATES");
    UpdateFile::GetDownloadsFromServer(routines, listReceived, [this] { ListFailed(); });
}

// Without a list the view has nothing to offer, so it closes itself and leaves the message behind.
void UpdatesView::ListFailed() {
    Screens().HideLoadingView();
    Close();
    Screens().ShowDialogPopUp("ERROR_NETWORK_FAILED", "ERROR_GETTING_UPDATES");
}

void UpdatesView::FillList() {
    const bool showDownloaded = ZubafonOptions::instance->showDownloadedFiles;
    Set({{"sortFieldKey", TextKey(sortField)},
         {"sortOrderKey", "SORT_ORDER_" + Text::ToUpper(EnumName(sortOrder))},
         {"ascends", sortOrder == SortOrder::Ascending},
         {"showDownloaded", showDownloaded},
         {"hasPackages", !updateFiles.empty()}});
    UpdateFile::Sort(updateFiles, sortField, sortOrder);
    // Only this copy loses the downloaded packages. `updateFiles` keeps them, so they can be shown
    // again without asking the server, and `hasPackages` stays true even when the filter leaves no
    // rows.
    std::vector<UpdateFile> listed = updateFiles;
    if (!showDownloaded) {
        std::erase_if(listed, IsDownloaded);
    }
    SetRows("packages", listed, [this](const UpdateFile& file) { return UpdateFileRow(file); });
}

Row UpdatesView::UpdateFileRow(const UpdateFile& file) {
    // The download action captures the file by value, because the `listed` vector it comes from is
    // local to FillList.
    return {{"title", file.title},
            {"date", file.date.ToString("dd/MM/yyyy")},
            {"authorName", Util::IsAbsentText(file.author) ? "" : file.author},
            {"description", Util::IsAbsentText(file.desc) ? "" : file.desc},
            {"isOfficial", file.officialPackage == 1},
            {"isStar", file.starPackage == 1},
            {"alreadyDownloaded", IsDownloaded(file)},
            {"DownloadButton", [this, file] { DownloadButton(file); }}};
}

void UpdatesView::SortBy(SortField field, SortOrder order) {
    ZubafonOptions& options = *ZubafonOptions::instance;
    options.fileSortFieldEnum = static_cast<int>(sortField = field);
    options.fileSortOrderEnum = static_cast<int>(sortOrder = order);
    options.SaveOptions();
    FillList();
    // The old scroll position means nothing in the new order, so the list starts again from the
    // top.
    GoToPosition("packages", 0);
}

void UpdatesView::OnSortFieldClick() {
    SortBy(Next(sortField), sortOrder);
}

void UpdatesView::OnSortOrderClick() {
    SortBy(sortField, Next(sortOrder));
}

void UpdatesView::OnSortFieldAllOptions() {
    const auto form = std::make_shared<ListOfParameters>();
    for (const SortField field : EnumValues<SortField>()) {
        form->RegisterParameter(std::string(EnumName(field)), TextKey(field), field == sortField, true);
    }
    // Reads the form back by the same enum names it was registered under and takes the first
    // ticked field. If none is ticked, the sorting stays as it was and nothing is saved.
    const auto saved = [this](const ListOfParameters& rows) {
        for (const SortField field : EnumValues<SortField>()) {
            if (rows.GetParameterValue(std::string(EnumName(field)), false)) {
                return SortBy(field, sortOrder);
            }
        }
    };
    Screens().ShowParameterEditor("ID:SORT_FIELD_TITLE", form, WhileOpen(saved));
}

void UpdatesView::ShowRecordedDownloadedFiles(bool show) {
    ZubafonOptions::instance->showDownloadedFiles = show;
    ZubafonOptions::instance->SaveOptions();
    FillList();
}

void UpdatesView::DownloadButton(const UpdateFile& file) {
    Screens().ShowDialogPopUp("PACKAGE_OPEN_CONFIRM", file.title, WhileOpen([this, file] { GetFileFromServer(file); }),
                              {});
}

void UpdatesView::GetFileFromServer(const UpdateFile& file) {
    Log::Info("GetFileFromServer: {0}", file.fileGuid);
    // Tested before the progress overlay opens, so this early return has none to close.
    if (!ZubafonUrlManager::IsOnline()) {
        Screens().ShowDialogPopUp("ERROR_NETWORK_FAILED", "ERROR_RETRIEVING_FILE");
        return;
    }
    loadingWithProgressView =
        Screens().ShowLoadingWithProgressView("WAIT_DOWNLOAD_TEAMS_PACKAGE", true, [this] { StopLoad(); });
    // Holds its own copy of the view pointer and tests it at each report, so that progress
    // arriving after the overlay has closed is ignored.
    const auto updateProgressBar = [overlay = loadingWithProgressView](float percent) {
        if (overlay) {
            overlay->UpdateProgress(percent);
        }
    };
    const auto failed = [this, file] {
        Log::Warning("Download failed for package '{0}'", file.fileGuid);
        loadingWithProgressView.Close();
        Screens().ShowDialogPopUp("ERROR_NETWORK_FAILED", "ERROR_READING_FILE");
    };
    Util::GetDbTeamsFile(
        download, file.fileGuid, updateProgressBar, [this, file](DbTeams teams) { Downloaded(file, std::move(teams)); },
        failed);
}

void UpdatesView::Downloaded(const UpdateFile& file, DbTeams teams) {
    Log::Info("LoadSuccess: received {0} teams, databaseVersion='{1}'", teams.AllTeams.size(), teams.databaseVersion);
    // From here on the package counts as downloaded, whatever the import later makes of its teams.
    UpdatesRecorder::instance->AddRecordedFile({file.fileGuid, file.dateAvailable, file.fileVersion});
    // Redraws the rows without filtering them again: with downloaded packages hidden, this one
    // stays listed until the next FillList.
    RefreshRows("packages");
    loadingWithProgressView.Close();
    // An import that is under way works on the store's incoming clubs until its review closes: the package waits.
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    // Runs on the store's routines rather than this view's, so the wait does not depend on the
    // view staying open. The teams travel inside the lambda and replace `teamsUpdate` only after
    // the wait, just before the conflicts are checked.
    store.routines.Start([&store, teams = std::move(teams)]() mutable -> Routine {
        co_await Until([] { return !TeamsImporter::instance->IsUnderWay(); });
        store.teamsUpdate.SetEqualTo(std::move(teams));
        co_await store.CheckSolveConflicts();
    });
}

void UpdatesView::StopLoad() {
    download.StopAll();
    loadingWithProgressView.Close();
}

void ScreenController::ShowUpdatesView() {
    ZubView::Open<UpdatesView>();
}
