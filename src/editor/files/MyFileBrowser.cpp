#include "editor/files/MyFileBrowser.h"

#include <algorithm>

#include <QDir>
#include <QStandardPaths>

#include "editor/files/TeamFiles.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/FrameClock.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

namespace fs = std::filesystem;

namespace {

constexpr double DOUBLE_CLICK_SECONDS = 0.3;

/// Without links, "." and ".."; empty when that cannot be worked out.
Path Canonical(const Path& path) {
    std::error_code error;
    const Path resolved = fs::weakly_canonical(path, error);
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsTeamFile(const Path& file) {
    return std::ranges::count(LoadAndSavingTeams::COMPATIBLE_FILE_VERSIONS, Text::ToLower(file.extension().string())) >
           0;
}

}  // namespace

void MyFileBrowser::Initialize(Action closeAction) {
    onClose = std::move(closeAction);
    lockPath = Canonical(QDir::homePath().toStdString());
    Set({{"GoToParentFolder", [this] { ShowFolder(folder.parent_path()); }},
         {"CorrectInputPath",
          [this](const std::string& typed) { ShowFolder(lockPath / Text::Replace(typed, "\\", "/")); }},
         {"ReturnSelectedFile", [this] { ReturnSelectedFile(); }}});
    ShowFolder(StartFolder());
}

bool MyFileBrowser::IsInsideLock(const Path& path) const {
    return std::ranges::mismatch(lockPath, Canonical(path)).in1 == lockPath.end();
}

Path MyFileBrowser::StartFolder() const {
    const auto usual = [](auto kind) { return Path(QStandardPaths::writableLocation(kind).toStdString()); };
    for (const Path& candidate : {Path(ZubafonOptions::instance->pathSharingTeams),
                                  usual(QStandardPaths::DownloadLocation), usual(QStandardPaths::DocumentsLocation)}) {
        if (Files::Exists(candidate) && IsInsideLock(candidate)) {
            return candidate;
        }
    }
    return lockPath;
}

void MyFileBrowser::ShowFolder(const Path& wanted) {
    folder = IsInsideLock(wanted) ? Canonical(wanted) : lockPath;
    selectedItem.reset();
    Set({{"emptyKey", ListFolder()}, {"path", folder.string()}, {"canGoUp", folder != lockPath}});
    UpdateSelectedItem(std::nullopt);
    GoToPosition("items", 0);
}

const char* MyFileBrowser::ListFolder() {
    items.clear();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        const bool isFolder = entry->is_directory(unreadable);
        const bool listed = isFolder ? !entry->path().filename().string().starts_with('.') : IsTeamFile(entry->path());
        if (listed && IsInsideLock(entry->path())) {
            items.push_back({entry->path(), isFolder});
        }
    }
    std::ranges::sort(items, [](const ContentItem& a, const ContentItem& b) {
        return a.isFolder != b.isFolder ? a.isFolder : Text::Precedes(a.path.string(), b.path.string());
    });
    if (!error) {
        return "BROWSER_FOLDER_EMPTY";
    }
    return Files::Exists(folder) ? "BROWSER_ACCESS_DENIED" : "BROWSER_FOLDER_MISSING";
}

void MyFileBrowser::SetSelectedItem(int index) {
    const double now = FrameClock::instance->Time();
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
         {"inputSelection", index && !items[*index].isFolder ? items[*index].path.filename().string() : ""}});
    SetRows("items", items.size(), [this](int row) -> Row {
        return {{"name", items[row].path.filename().string()},
                {"isFolder", items[row].isFolder},
                {"selected", selectedItem == row},
                {"press", [this, row] { SetSelectedItem(row); }}};
    });
}

void MyFileBrowser::ReturnSelectedFile() {
    const ContentItem item = items[selectedItem.value()];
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
