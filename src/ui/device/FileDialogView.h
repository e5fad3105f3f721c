#pragma once

#include "platform/Files.h"
#include "ui/ZubView.h"
#include "ui/device/FolderListing.h"

/// Lets the player pick one of his pictures, or a place and a name for a file. It is drawn by the game because Qt's
/// own dialog is untranslated, wider than an upright window, and replaces a file without asking.
class FileDialogView : public ZubView {
public:
    using PathAction = std::function<void(const Path&)>;
    enum class Purpose { OpenImage, Save };

    /// `start` is a folder to open in, or the file proposed for saving. A cancelled dialog runs no action.
    void Initialize(Purpose purpose, const Path& start, PathAction onChosen);
    void Choose(const Path& file);

private:
    /// The path of a file leads to its folder, with that file selected.
    void GoTo(const Path& typed);
    void ShowFolder(const Path& wanted);
    void Select(const Path& file);
    void Accept();

    bool saves = false;
    PathAction chosenAction;
    Path folder;
    FolderListing listing;
};
