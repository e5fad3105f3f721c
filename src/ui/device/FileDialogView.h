#pragma once

#include <memory>

#include "platform/Files.h"
#include "platform/Routine.h"
#include "ui/ZubView.h"
#include "ui/device/FolderListing.h"
#include "ui/device/Gallery.h"

/// Lets the player pick one of his pictures, or a place and a name for a file. It is drawn by the game because Qt's
/// own dialog is untranslated, wider than an upright window, and replaces a file without asking. The preview of a
/// selected picture is shrunk beside the frames.
class FileDialogView : public ZubView {
public:
    ~FileDialogView() override;

    using PathAction = std::function<void(const Path&)>;
    enum class Purpose { OpenImage, Save };

    /// `start` is a folder to open in, or the file proposed for saving. A cancelled dialog runs no action.
    void Initialize(Purpose purpose, const Path& start, PathAction onChosen);
    void Choose(const Path& file);
    void Close() override;

private:
    /// The path of a file leads to its folder, with that file selected.
    void GoTo(const Path& typed);
    void ShowFolder(const Path& wanted);
    void Select(const Path& file);
    void Accept();
    void ShowPreview(const Path& file);
    Routine TakePreview(std::shared_ptr<Gallery::Shrinking> shrinking);
    /// Lets a preview still on its way go.
    void DropPreview();

    bool saves = false;
    PathAction chosenAction;
    Path folder;
    FolderListing listing;
    std::shared_ptr<Gallery::Shrinking> preview;  ///< On its way, shared with its thread; none when none is.
};
