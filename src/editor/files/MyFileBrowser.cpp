/*
 * Lets the player walk through folders below the home folder and pick a team file to import. Every
 * move goes through ShowFolder, which confines the path, lists it and clears the selection;
 * presses on rows then select an item or open it. Opening a folder leads back to ShowFolder, while
 * opening a file remembers its folder, closes the browser and starts the import.
 */
#include "editor/files/MyFileBrowser.h"

#include <algorithm>

#include <QStandardPaths>

#include "editor/files/TeamFiles.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/FrameClock.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr double DOUBLE_CLICK_SECONDS = 0.3;

// The extension is compared in lower case and with its dot, so entries of the list must be written
// that way.
bool IsTeamFile(const Path& file) {
    return std::ranges::count(LoadAndSavingTeams::COMPATIBLE_FILE_VERSIONS, Text::ToLower(file.extension().string())) >
           0;
}

}  // namespace

void MyFileBrowser::Initialize(Action closeAction) {
    onClose = std::move(closeAction);
    lockPath = CanonicalPath(Files::HomeFolder());
    Set({{"GoToParentFolder", [this] { ShowFolder(folder.parent_path()); }},
         {"CorrectInputPath",
          [this](const std::string& typed) { ShowFolder(lockPath / Text::Replace(typed, "\\", "/")); }},
         {"ReturnSelectedFile", [this] { ReturnSelectedFile(); }}});
    ShowFolder(StartFolder());
}

bool MyFileBrowser::IsInsideLock(const Path& path) const {
    // Compares whole path components, so with a lock of /home/a the folder /home/a/x is inside and
    // /home/ab is not. The lock itself counts as inside.
    return std::ranges::mismatch(lockPath, CanonicalPath(path)).in1 == lockPath.end();
}

Path MyFileBrowser::StartFolder() const {
    const auto usual = [](auto kind) { return Path(QStandardPaths::writableLocation(kind).toStdString()); };
    // The folder of the last picked file comes first; a candidate that is gone or outside the lock
    // is skipped.
    for (const Path& candidate : {Path(ZubafonOptions::instance->pathSharingTeams),
                                  usual(QStandardPaths::DownloadLocation), usual(QStandardPaths::DocumentsLocation)}) {
        if (Files::Exists(candidate) && IsInsideLock(candidate)) {
            return candidate;
        }
    }
    return lockPath;
}

void MyFileBrowser::ShowFolder(const Path& wanted) {
    // Anything outside falls back to the lock, so going up from there stays put.
    folder = IsInsideLock(wanted) ? CanonicalPath(wanted) : lockPath;
    selectedItem.reset();
    listing = FolderListing(folder, [this](const FolderListing::ContentItem& item) {
        return (item.isFolder || IsTeamFile(item.path)) && IsInsideLock(item.path);
    });
    Set({{"emptyKey", listing.emptyKey}, {"path", folder.string()}, {"canGoUp", folder != lockPath}});
    UpdateSelectedItem(std::nullopt);
    GoToPosition("items", 0);
}

void MyFileBrowser::SetSelectedItem(int index) {
    const double now = FrameClock::instance->Time();
    // A press on row 4 at 10.0 s selects it; another at 10.2 s opens it, whereas one at 10.5 s
    // clears the selection.
    if (selectedItem != index) {
        selectedAt = now;
        UpdateSelectedItem(index);
    } else if (now - selectedAt < DOUBLE_CLICK_SECONDS) {
        ReturnSelectedFile();
    } else {
        UpdateSelectedItem(std::nullopt);
    }
}

void MyFileBrowser::UpdateSelectedItem(std::optional<int> index) {
    selectedItem = index;
    Set({{"hasSelection", index.has_value()},
         {"inputSelection",
          index && !listing.items[*index].isFolder ? listing.items[*index].path.filename().string() : ""}});
    // All rows are rebuilt so that the old mark goes as the new one appears.
    SetRows("items", listing.items.size(), [this](int row) -> Row {
        return {{"name", listing.items[row].path.filename().string()},
                {"isFolder", listing.items[row].isFolder},
                {"selected", selectedItem == row},
                {"press", [this, row] { SetSelectedItem(row); }}};
    });
}

void MyFileBrowser::ReturnSelectedFile() {
    // Needs a selection. The item is copied because ShowFolder replaces the listing it comes from.
    const FolderListing::ContentItem item = listing.items[selectedItem.value()];
    item.isFolder ? ShowFolder(item.path) : OnPathSelected(item.path);
}

void MyFileBrowser::OnPathSelected(const Path& file) {
    ZubafonOptions::instance->pathSharingTeams = folder.string();
    ZubafonOptions::instance->SaveOptions();
    Close();
    LoadAndSavingTeams::instance->LoadSharedFile(file);
}

void MyFileBrowser::BackPressed() {
    Close();
    RunIfSet(onClose);
}

void OpenTeamFileBrowser(Action onClose) {
    ZubView::Open<MyFileBrowser>(std::move(onClose));
}
