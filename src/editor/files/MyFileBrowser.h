#pragma once

#include <optional>

#include "platform/Files.h"
#include "ui/ZubView.h"
#include "ui/device/FolderListing.h"

/// The window for picking a team file to import. It never leaves the player's home folder, and opens where the last
/// file was picked. One press selects an entry, two in quick succession open it.
class MyFileBrowser : public ZubView {
public:
    void Initialize(Action onClose);
    void BackPressed() override;

private:
    bool IsInsideLock(const Path& path) const;
    Path StartFolder() const;
    void ShowFolder(const Path& wanted);
    void SetSelectedItem(int index);
    void UpdateSelectedItem(std::optional<int> index);
    void ReturnSelectedFile();
    void OnPathSelected(const Path& file);

    Action onClose;
    Path lockPath;  ///< Canonical, like `folder`.
    Path folder;
    FolderListing listing;
    std::optional<int> selectedItem;
    double selectedAt = 0;  ///< Frame-clock seconds.
};
