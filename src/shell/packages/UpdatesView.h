#pragma once

#include <vector>

#include "online/UpdateFile.h"
#include "ui/ZubView.h"

class LoadingWithProgressView;

/// Lists the packages of clubs that the game server offers, downloads the one the player picks and hands it to the
/// import. Packages he already has are marked, or left out if he wishes.
class UpdatesView : public ZubView {
public:
    void Initialize();

private:
    using SortField = UpdateFile::SortFieldDownloads;
    using SortOrder = UpdateFile::SortOrder;

    void ListFailed();
    void FillList();
    Row UpdateFileRow(const UpdateFile& file);

    void SortBy(SortField field, SortOrder order);
    void OnSortFieldClick();
    void OnSortOrderClick();
    void OnSortFieldAllOptions();
    void ShowRecordedDownloadedFiles(bool show);

    void DownloadButton(const UpdateFile& file);
    void GetFileFromServer(const UpdateFile& file);
    void Downloaded(const UpdateFile& file, DbTeams teams);
    void StopLoad();

    std::vector<UpdateFile> updateFiles;  ///< In display order.
    SortField sortField = SortField::ServerOrder;
    SortOrder sortOrder = SortOrder::Ascending;
    ViewPointer<LoadingWithProgressView> loadingWithProgressView;
    RoutineOwner download;
};
