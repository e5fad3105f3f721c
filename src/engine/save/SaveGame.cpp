/*
 * Saves the running career. SaveGame checks the free space, WriteCareer has the file built wholly
 * in memory, writes it by way of a temporary file and then deletes the saves it replaces, and
 * after that the player is told. A SaveStep is handed down by reference and set ahead of each
 * stage, so when an exception reaches SaveGame, the step tells which error code to report. Such a
 * failure ends in a false return.
 */
#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/CareerCheck.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavedGames.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "platform/Log.h"
#include "services/Dialogs.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr std::string_view TEMPORARY_FILE_NAME = "savegame.temp";
constexpr std::string_view AUTOSAVE_COMPANION_EXTENSION = ".ext";
constexpr std::uintmax_t BYTES_PER_MB = std::uintmax_t{1024} * 1024;

/// How far a save has got. The number is the error code the player is shown when that step fails.
enum class SaveStep {
    CreateFolder = 102,
    BuildPaths = 103,
    CreateTemporaryFile = 104,
    WriteVersion = 202,
    WriteSummary = 203,
    WriteProperties = 204,
    CheckWorld = 250,
    WriteWorld = 251,
    DeleteAutoSave = 300,
    DeleteOverwritten = 302,
    MoveIntoPlace = 311,
    CompletionAction = 312,
    ShowToast = 313,
    RecordCoaches = 320,
};

// Translates the steps of the file layer into error codes. Writing, flushing and closing share one
// code; renaming and flushing the folder leave the switch and count as moving the file into place.
SaveStep StepOf(Files::WriteStep step) {
    switch (step) {
        case Files::WriteStep::CreateFolder:
            return SaveStep::CreateFolder;
        case Files::WriteStep::CreateFile:
            return SaveStep::CreateTemporaryFile;
        case Files::WriteStep::Write:
        case Files::WriteStep::Flush:
        case Files::WriteStep::Close:
            return SaveStep::WriteWorld;
        case Files::WriteStep::Rename:
        case Files::WriteStep::FlushFolder:
            break;
    }
    return SaveStep::MoveIntoPlace;
}

// Compares the files on disk and not the spelling of the paths, so two routes to one file are
// equal. If the comparison fails, as when neither file exists, the answer is false and nothing is
// thrown.
bool IsSameFile(const Path& first, const Path& second) {
    std::error_code missing;
    return std::filesystem::equivalent(first, second, missing);
}

// Everything here happens in memory, so an exception from any stage leaves the files on disk as
// they were.
std::string BytesOf(DataManager& career, SaveStep& step) {
    std::string bytes;
    step = SaveStep::WriteVersion;
    SaveFile::WriteVersion(bytes);
    step = SaveStep::WriteSummary;
    SaveFile::WriteSummary(bytes, career.GetShortInfo());
    step = SaveStep::WriteProperties;
    SaveFile::DoSave(bytes, career.properties);
    step = SaveStep::CheckWorld;  // A career that a load would refuse must not replace one that loads.
    // Fields come before consistency, as on a load, but no relinking is needed between them
    // because the links of a running career are in place.
    CareerCheck::CheckFields(career);
    CareerCheck::CheckConsistency(career);
    step = SaveStep::WriteWorld;
    SaveFile::WriteWorld(bytes, career);
    return bytes;
}

/// Other saves are deleted only once the new file is in place and on disk.
void WriteCareer(DataManager& career, const Path& overwritten, SaveStep& step) {
    step = SaveStep::BuildPaths;
    if (!SavedGames::IsValidName(career.saveFileName)) {
        throw std::runtime_error("'" + career.saveFileName + "' cannot name a save");
    }
    const Path target = SavedGames::PathOf(career.saveFileName);
    try {
        Files::WriteSafely(target, BytesOf(career, step), DataManager::SaveFolder() / TEMPORARY_FILE_NAME);
    } catch (const Files::WriteError& error) {
        // Only errors of the file layer are translated. One thrown inside BytesOf, such as
        // Unsound, passes by and keeps the step at which it arose.
        step = StepOf(error.step);
        throw;
    }

    step = SaveStep::DeleteAutoSave;
    // When the career is saved under the autosave name, the target is the autosave, and deleting
    // it would remove the file just written.
    if (!IsSameFile(target, SavedGames::PathOf(AUTOSAVE_DEFAULT_NAME))) {
        DataManager::DeleteAutoSaveFile();
    }
    step = SaveStep::DeleteOverwritten;
    // The same care is needed here: an overwritten save with the target's own path has already
    // been replaced. An empty path means there is nothing to delete.
    if (!overwritten.empty() && !IsSameFile(target, overwritten) && !Files::Delete(overwritten)) {
        throw std::runtime_error(overwritten.string() + " cannot be deleted");
    }
}

// The log gets each failure. The player sees a failed manual save in any case, but a failed
// autosave only if the option asks for it.
void ReportFailure(std::string_view message, SaveStep step, bool isAutoSave) {
    const int code = static_cast<int>(step);
    Log::Error("ERROR Saving - {} Error code: {}", message, code);
    if (!isAutoSave || ZubafonOptions::instance->autoSaveWarnOnError) {
        Dialogs::instance->ShowInfoPopUp("", Translate("SAVELOAD_SAVEFAILED", code));
    }
}

}  // namespace

bool DataManager::SaveGame(bool isAutoSave, const std::function<void()>& onSave, bool isOverwrite,
                           const Path& overwritePath) {
    if (!HasEnoughSpace()) {
        return false;
    }
    // Must be copied before the properties are written and checked. If the counter stood at 500
    // and 480 were saved, CheckIds would refuse a player with id 490.
    properties.lastUsedID = ZubObject::lastUsedID;
    // An autosave of a career that already has a name goes to that name; the default serves only
    // an unnamed one.
    if (isAutoSave && saveFileName.empty()) {
        saveFileName = AUTOSAVE_DEFAULT_NAME;
    }
    Log::Info("SaveGame... isAutoSave:{}, isOverwrite:{}, overwritePath:{} ", isAutoSave, isOverwrite,
              overwritePath.string());

    bool saved = false;
    SaveStep step = SaveStep::BuildPaths;
    try {
        WriteCareer(*this, isOverwrite ? overwritePath : Path(), step);
        step = SaveStep::CompletionAction;
        // An exception from this callback is caught below like the others and makes the save count
        // as failed, with code 312.
        if (onSave) {
            onSave();
        }
        step = SaveStep::ShowToast;
        if (!isAutoSave) {
            Dialogs::instance->ShowToastMessage("SAVELOAD_SAVESUCCESS");
        }
        step = SaveStep::RecordCoaches;
        // Reached only when all earlier steps succeeded, so after a failure the matches go on
        // being counted as unsaved.
        matchesWithoutSaving = 0;
        matchesAtSaveSuggestion = 0;
        SaveCoachGuids();
        saved = true;
    } catch (const std::exception& error) {
        ReportFailure(error.what(), step, isAutoSave);
    }
    Log::Info("SaveGame end");
    return saved;
}

SavedGamesShortInfo::SavedGame DataManager::GetShortInfo() const {
    SavedGamesShortInfo::SavedGame summary;
    for (const Coach* coach : allCoaches.GetAllHumanCoaches()) {
        summary.coachesData.push_back({coach->Name(), coach->MyTeam() != nullptr ? coach->MyTeam()->ShortName() : ""});
    }
    // One reading of the clock serves all six parts. Separate readings around midnight could join
    // the old day to the new hour.
    const DateTime now = DateTime::Now();
    const auto part = [now](std::string_view pattern) { return std::stoi(now.ToString(pattern)); };
    summary.date = {part("yyyy"), part("MM"), part("dd"), part("HH"), part("mm"), part("ss")};
    return summary;
}

bool DataManager::HasEnoughSpace() {
    const std::optional<std::uintmax_t> freeBytes = Files::FreeSpace(SaveFolder());
    if (!freeBytes) {
        Log::Warning("Error Disk Utils the free space of {} cannot be measured", SaveFolder().string());
        // An unknown amount of space does not block the save; if the disk is really full, the
        // write itself reports it.
        return true;
    }
    const std::int64_t requiredMb = ZubafonOptions::instance->hugeTestFreeSpaceRequired
                                        ? FREE_SPACE_REQUIRED_IN_MB_HUGE_TEST
                                        : FREE_SPACE_REQUIRED_IN_MB_STANDARD;
    // The division rounds down, so 99.9 MB counts as 99 and fails a need of 100. std::cmp_less
    // compares signed with unsigned by value.
    if (std::cmp_less(*freeBytes / BYTES_PER_MB, requiredMb)) {
        Dialogs::instance->ShowInfoPopUp("", "SAVEGAME_NOTENOUGHDISKSPACE");
        return false;
    }
    return true;
}

void DataManager::DeleteAutoSaveFile() {
    Path file = SavedGames::PathOf(AUTOSAVE_DEFAULT_NAME);
    Files::Delete(file);
    // replace_extension alters the path itself, so the autosave has to be deleted before this
    // line. Neither result is looked at.
    Files::Delete(file.replace_extension(AUTOSAVE_COMPANION_EXTENSION));
}
