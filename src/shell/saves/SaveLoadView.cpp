/*
 * Lists the saved careers as rows and carries out what the player does with them. `isSaveMode`
 * decides what a press means, whether the row for a new save is there and whether the automatic
 * save is shown. A save goes from the press through the name panel to `SaveGame`, which either
 * refuses the name and leaves the panel open or saves and removes the view. A load goes straight
 * to `LoadGame`, which closes the view only on success. All along the way of a save, an empty path
 * means that no career is being replaced.
 */
#include "shell/saves/SaveLoadView.h"

#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/SavedGames.h"
#include "platform/Log.h"
#include "services/LanguageController.h"
#include "shell/saves/NewSavePanel.h"
#include "ui/ScreenController.h"

namespace {

// Day and month get two digits and the year four: 7, 3 and 2024 become 07/03/2024. Year 0 counts
// as no date and gives an empty text, as does a save without a summary.
std::string DateOf(const SavedGames::Entry& save) {
    if (!save.summary || save.summary->date.year == 0) {
        return {};
    }
    const SavedGamesShortInfo::Date& date = save.summary->date;
    return fmt::format("{0:02}/{1:02}/{2:04}", date.day, date.month, date.year);
}

// A save without a summary gives no lines, and a coach with an empty team name is shown as
// unemployed.
std::vector<Row> SavedGameCoachRows(const SavedGames::Entry& save) {
    std::vector<Row> lines;
    if (save.summary) {
        for (const auto& [coachName, team] : save.summary->coachesData) {
            lines.push_back(
                {{"coachName", coachName}, {"coachTeam", team.empty() ? Translate("COACH_UNEMPLOYED") : team}});
        }
    }
    return lines;
}

/// The text key of the reason why a career cannot be saved under this name; null when it can.
const char* RefusalOfName(const std::string& name, const Path& overwritePath) {
    switch (SavedGames::FaultOfName(name)) {
        case SavedGames::NameFault::Empty:
            return "SAVELOAD_EMPTYNAME";
        case SavedGames::NameFault::NotPlain:
            return "SAVELOAD_INVALIDNAME";
        case SavedGames::NameFault::TooLong:
            return "SAVELOAD_NAMETOOLONG";
        case SavedGames::NameFault::None:
            break;
    }
    // The game deletes and replaces the automatic save without asking, so its name is not the player's to use.
    if (name == AUTOSAVE_DEFAULT_NAME) {
        return "SAVELOAD_AUTOSAVENAME";
    }
    // Keeping the name of the career being replaced is allowed, though its file exists. When
    // replacing Rovers, the name Rovers passes, but United is refused if there is a United
    // already. For a new save `overwritePath` is empty, so an existing file of that name refuses
    // it.
    const Path target = SavedGames::PathOf(name);
    return target != overwritePath && Files::Exists(target) ? "SAVELOAD_ALREADYEXISTS" : nullptr;
}

}  // namespace

void SaveLoadView::Initialize(bool saveMode, Action saveAction, Action backAction) {
    // Mode and actions must be in place before the list is filled, since `FillSavedGames` reads
    // the mode and may destroy the view.
    isSaveMode = saveMode;
    onSave = std::move(saveAction);
    onBack = std::move(backAction);
    Set("isSaveMode", isSaveMode);
    FillSavedGames();
}

void SaveLoadView::BackPressed() {
    RunIfSet(onBack);
    Close();
}

// Runs at the start and again after each deletion. In save mode the row for a new save keeps the
// list from being empty, so the message and `Destroy` below can happen only when loading, for
// instance after the last career was deleted.
void SaveLoadView::FillSavedGames() {
    std::vector<Row> rows;
    if (isSaveMode) {
        rows.push_back(NewSaveRow());
    }
    for (const SavedGames::Entry& save : SavedGames::List()) {
        // The automatic save can be loaded but not chosen for replacing, in line with
        // `RefusalOfName`, which does not let the player use its name.
        if (!isSaveMode || !save.IsAutoSave()) {
            rows.push_back(SavedGameRow(save));
        }
    }
    SetRows("savedGames", rows, std::identity());
    if (rows.empty()) {
        Screens().ShowInfoPopUp("SAVELOAD_NOSAVESFOUND");
        Destroy();
    }
}

// Has the same keys as `SavedGameRow`, so one template can show both. The handler for erasing is
// an empty value because there is no file yet.
Row SaveLoadView::NewSaveRow() {
    return {{"name", Translate("SAVELOAD_EMPTYFILE")},
            {"isNew", true},
            {"isAutoSave", false},
            {"date", ""},
            {"coaches", std::vector<Row>()},
            {"press", [this] { AskSaveName({}); }},
            {"erase", UiValue()}};
}

// The handlers copy the path, since they run long after the loop that `save` belongs to has ended.
Row SaveLoadView::SavedGameRow(const SavedGames::Entry& save) {
    return {{"name", save.IsAutoSave() ? Translate("LABELS_AUTOSAVE_FILE_NAME") : save.name},
            {"isNew", false},
            {"isAutoSave", save.IsAutoSave()},
            {"date", DateOf(save)},
            {"coaches", SavedGameCoachRows(save)},
            {"press", [this, path = save.path] { SavedGamePressed(path); }},
            {"erase", [this, path = save.path] { DeleteSavedGame(path); }}};
}

void SaveLoadView::SavedGamePressed(const Path& filePath) {
    if (isSaveMode) {
        AskSaveName(filePath);
    } else {
        routines.Start(LoadGame(filePath));
    }
}

void SaveLoadView::DeleteSavedGame(const Path& filePath) {
    const auto erase = [this, filePath] {
        if (!Files::Delete(filePath)) {
            Log::Error("File operation failed: {0} cannot be deleted", filePath.string());
        }
        // The list is read again even when the deletion failed, so it shows what is really on the
        // disk. It comes last because it may destroy the view.
        FillSavedGames();
    };
    Screens().ShowDialogPopUp("GEN_FILE_DELETE_COFIRM_TITLE", "GEN_FILE_DELETE_COFIRM_TEXT", WhileOpen(erase), {});
}

void SaveLoadView::AskSaveName(const Path& overwritePath) {
    // Each press of Save in the panel starts a new `SaveGame`, so after a refusal the player can
    // correct the name and press again.
    const auto save = [this, overwritePath](const std::string& name) { routines.Start(SaveGame(name, overwritePath)); };
    newSavePanel = Open<NewSavePanel>(SavedGames::NameOf(overwritePath), WhileOpen(save));
}

// The parameters are copies because a coroutine outlives the call that starts it; references could
// dangle after the first `co_await`.
Routine SaveLoadView::SaveGame(std::string fileName, Path overwritePath) {
    // The name is judged before anything changes, so a refusal leaves the current `saveFileName`
    // and the open panel as they were.
    if (const char* refusal = RefusalOfName(fileName, overwritePath)) {
        Screens().ShowDialogPopUp("", refusal);
        co_return;
    }
    DataManager& data = *DataManager::instance;
    data.saveFileName = fileName;
    newSavePanel.Close();
    // The loading view is awaited first, so the saving starts only after it. The same order holds
    // in `LoadGame`.
    co_await Screens().IShowLoadingView("WAIT_GAME_SAVING");
    data.SaveGame(false, onSave, !overwritePath.empty(), overwritePath);
    Screens().HideLoadingView();
    Destroy();
}

Routine SaveLoadView::LoadGame(Path filePath) {
    co_await Screens().IShowLoadingView("WAIT_GAME_LOADING");
    const std::optional<std::string> failure = DataManager::instance->LoadGame(filePath);
    // Hidden before the outcome is looked at, so that it goes away on both paths. After a failure
    // the list stays open and another career can be tried.
    Screens().HideLoadingView();
    if (failure) {
        Screens().ShowDialogPopUp("", Translate("SAVELOAD_ERRORLOADING", *failure));
    } else {
        Close();
    }
}

void ScreenController::ShowSaveLoadView(bool isSaveMode, Action onSave, Action onBack) {
    ZubView::Open<SaveLoadView>(isSaveMode, std::move(onSave), std::move(onBack));
}
