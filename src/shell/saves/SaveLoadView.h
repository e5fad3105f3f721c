#pragma once

#include "platform/Files.h"
#include "ui/ZubView.h"

class NewSavePanel;
namespace SavedGames {
struct Entry;
}

/// The saved careers with their coaches and dates. From the main menu a press loads one; during a career a press
/// replaces one, and the first row makes a new one.
class SaveLoadView : public ZubView {
public:
    void Initialize(bool saveMode, Action saveAction, Action backAction);

    void BackPressed() override;

private:
    void FillSavedGames();
    Row NewSaveRow();
    Row SavedGameRow(const SavedGames::Entry& save);
    void SavedGamePressed(const Path& filePath);
    void DeleteSavedGame(const Path& filePath);

    /// `overwritePath` is empty for a new save.
    void AskSaveName(const Path& overwritePath);
    Routine SaveGame(std::string fileName, Path overwritePath);
    Routine LoadGame(Path filePath);

    bool isSaveMode = false;
    Action onSave;
    Action onBack;
    ViewPointer<NewSavePanel> newSavePanel;
};
