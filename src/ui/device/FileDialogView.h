#pragma once

#include "platform/Files.h"
#include "ui/ZubView.h"

/// The desktop's dialog for choosing a file, while the game beneath it takes no input.
class FileDialogView : public ZubView {
public:
    using PathAction = std::function<void(const Path&)>;
    enum class Purpose { OpenImage, Save };

    /// `start` is a folder to open in, or the file proposed for saving. A cancelled dialog runs no action.
    void Initialize(Purpose purpose, const Path& start, PathAction onChosen);
    void Choose(const Path& file);

private:
    PathAction chosenAction;
};
