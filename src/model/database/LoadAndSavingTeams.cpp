/*
 * Keeps the player's clubs in step with their file and with the flags and counters derived from
 * them. At the start it loads the geography, repairs what a stopped save left, then reads the file
 * or falls back on the built-in clubs. Changes pass through one of the commit methods, which redo
 * validity flags, then the counters that read those flags, and then ask for a save. SaveTeams lets
 * one save run at a time and remembers a request that comes too early. Errors met before the
 * screens exist wait in a list, and a failure at the game's end waits in the preferences.
 */
#include "model/database/LoadAndSavingTeams.h"

#include "model/database/GeographyLoaders.h"
#include "model/database/TeamFile.h"
#include "platform/Application.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/nrbf/TextGraph.h"
#include "services/Dialogs.h"
#include "services/LanguageController.h"

namespace {

const std::string TEAMS_DATABASE_NAME = "Teams";

/// Preference keys: why the game's last end could not save the clubs, and the system's text of it.
const std::string NOT_SAVED_AT_END_KEY = "teamsNotSavedAtEnd";
const std::string NOT_SAVED_AT_END_ERROR_KEY = "teamsNotSavedAtEndError";

void ResetTally(DbArea& area) {
    area.numberOfTeams = 0;
    area.numberOfTeamsValid = 0;
    area.hasInvalidTeams = false;
}

// Reads isTeamValid as it stands, so the club's flags must have been redone before it is counted.
void AddToTally(DbArea& area, const DbTeam& team) {
    ++area.numberOfTeams;
    area.numberOfTeamsValid += team.isTeamValid ? 1 : 0;
    area.hasInvalidTeams |= !team.isTeamValid;
}

}  // namespace

DbTeams LoadAndSavingTeams::BuiltInTeams() {
    try {
        return TeamFile::Read(Resources::Read("Database/" + TEAMS_DATABASE_NAME + ".json").value_or(""));
    } catch (const TeamFile::Damaged& error) {
        Log::Error("The built-in teams database is damaged: {}", error.what());
        return {};
    }
}

// Members are initialized in the order of their declaration in the class, whatever the order here.
// The paths build on databaseDirectory, so it must stay declared before them. Settings and
// Application must exist already.
LoadAndSavingTeams::LoadAndSavingTeams(const Path& dataFolder, DbTeams builtInTeams)
    : teamsFactory(std::move(builtInTeams)),
      confederations(LoadConfederations::BuiltIn().LoadEverything()),
      databaseDirectory(dataFolder / "Database"),
      databasePath(databaseDirectory / (TEAMS_DATABASE_NAME + ".data")),
      databaseTempPath(databaseDirectory / (TEAMS_DATABASE_NAME + "Temp.data")),
      DBDebugMode(Settings::instance->Get("DBDebugMode") == "true") {
    // Done in the body because it writes into `confederations`, which is declared after
    // `countries` and would not yet be constructed in an initializer.
    countries = LoadCountries::BuiltIn().LoadEverything(confederations);
    if (Settings::instance->Get("dbTeamsMode") == EnumName(DbTeamsMode::PackageMode)) {
        dbTeamsMode = DbTeamsMode::PackageMode;
        teamsPackage = teamsFactory;
        RedoValidTeamFlags(teamsPackage);
    }

    TakeWordOfFailure();
    // Must come before the check for the file: otherwise a database that survives only as its
    // backup would be passed over and a new one made from the built-in clubs.
    RecoverFromStoppedSave();
    if (Files::Exists(databasePath)) {
        LoadSavedTeams();
    } else {
        InitializeTeamsDatabase();
    }
    // From here on ShowError may open a dialog; until now it only collects texts for
    // ShowStartUpErrors.
    hasStarted = true;
    // Every change asks for a save, so only a failed one is left to try again when the window goes to the background.
    retryOnPause = Application::instance->pauseChanged.Subscribe([this](bool paused) {
        if (paused && lastFailure != SaveFailure::None) {
            SaveTeams();
        }
    });
}

LoadAndSavingTeams::~LoadAndSavingTeams() {
    hasStarted = false;  // The screens may be gone already.
    isEnding = true;
    // Two rounds: the first ends the save under way, the second writes the clubs as they are now.
    // The flag is set between them so that a last save is tried even when none was asked, as after
    // a failed one.
    FinishSaving();
    saveIsQueued = true;
    FinishSaving();
}

void LoadAndSavingTeams::RecoverFromStoppedSave() const {
    const Path backup = Path(databasePath) += ".bak";
    // The backup is used only when the database itself is gone, so an older copy never replaces a
    // file that is there.
    if (!Files::Exists(databasePath) && Files::Exists(backup) && Files::Rename(backup, databasePath)) {
        Log::Warning("The teams database was recovered from its backup");
    }
    // A save that was stopped leaves its temporary file, which nothing reads and the next save writes anew.
    if (Files::Exists(databaseTempPath) && !Files::Delete(databaseTempPath)) {
        Log::Warning("The temporary file of a stopped save cannot be deleted");
    }
}

void LoadAndSavingTeams::LoadSavedTeams() {
    if (const std::string error = LoadTeamsFile(); !error.empty()) {
        Log::Error("LoadSavedTeams exception:\n{}", error);
        ShowError("ERROR_DATABASE_READ_ERROR");
        // Set before InitializeTeamsDatabase asks for a save, so that the damaged file is known to
        // need moving before the built-in clubs are written.
        fileIsUnreadable = true;
    }
    // True after a failed read, since `teams` is assigned only when the whole file was read, and
    // also for a file that holds no clubs. InitializeTeamsDatabase commits by itself, so nothing
    // below is needed then.
    if (teams.AllTeams.empty()) {
        InitializeTeamsDatabase();
        return;
    }
    const bool renumbered = teams.CheckDuplicateTeamIDs();
    RedoValidTeamFlags(false);
    RedoNumberOfTeams(false);
    // New IDs differ from those in the file and have to be written; redone flags and counters
    // alone are no reason to save.
    if (renumbered) {
        SaveTeams();
    }
}

void LoadAndSavingTeams::InitializeTeamsDatabase() {
    teams.appVersion = teamsFactory.appVersion;
    teams.databaseVersion = teamsFactory.databaseVersion;
    teams.fileFormat = teamsFactory.fileFormat;
    teams.isFullyUpdated = true;
    teams.AllTeams = teamsFactory.AllTeams;
    CommitTeams();
}

std::string LoadAndSavingTeams::LoadTeamsFile() {
    const std::optional<std::string> front = Files::Read(databasePath, Nrbf::TEXT_FRONT_BYTES);
    const std::optional<std::uintmax_t> size = Files::Size(databasePath);
    if (!front || !size) {
        return databasePath.string() + " cannot be read";
    }
    try {
        // Read a piece at a time: a large database is in memory only as its records.
        const Nrbf::TextPlace text = Nrbf::FindText(*front);
        // The file must end exactly where its frame does. With text at offset 50, 1,000 bytes
        // long, and 3 bytes of frame after it, only a size of 1,053 passes, so a file cut short is
        // refused before its clubs are read.
        if (text.offset + text.length + Nrbf::FrameOfText(0).after.size() != *size) {
            return databasePath.string() + " is not as long as its text says";
        }
        TeamFile::Fingerprint fingerprint;
        teams = TeamFile::ReadFile(databasePath, TeamFile::STORED_LIMITS, nullptr, {text.offset, text.length},
                                   &fingerprint);
        storedFingerprint = fingerprint.Value();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool LoadAndSavingTeams::SetUnreadableFileAside() {
    Path aside;
    // The empty path makes the loop run at least once, and it goes on to the first free number:
    // with 1 and 2 taken the file becomes number 3. Files set aside earlier are thus kept.
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = databaseDirectory / fmt::format("{}.unreadable-{}.data", TEAMS_DATABASE_NAME, number);
    }
    fileIsUnreadable = !Files::Rename(databasePath, aside);
    return !fileIsUnreadable;
}

void LoadAndSavingTeams::SaveTeams() {
    if (writing.IsRunning() || saving.valid() || savesHeld > 0) {
        // A flag and not a count: ten requests during one save lead to a single further save,
        // which takes in all ten changes.
        saveIsQueued = true;
    } else {
        StartSave();
    }
}

std::shared_ptr<void> LoadAndSavingTeams::HoldSaves() {
    ++savesHeld;
    // The pointer owns nothing; its deleter only counts the hold down, so it must not outlive this
    // object. Holds may overlap, and the last to go starts the queued save. If a save is still
    // running then, the request stays queued behind it.
    return {this, [this](void*) {
                if (--savesHeld == 0 && saveIsQueued && !writing.IsRunning() && !saving.valid()) {
                    StartSave();
                }
            }};
}

void LoadAndSavingTeams::CommitTeams() {
    // Flags come before counters, because the counters count valid clubs by these flags.
    RedoValidTeamFlags(false);
    RedoNumberOfTeams(false);
    SaveTeams();
}

void LoadAndSavingTeams::ShowError(std::string text) {
    if (hasStarted && Dialogs::instance) {
        Dialogs::instance->ShowInfoPopUp("ERROR_INTERNAL", text);
    } else {
        startUpErrors.push_back(std::move(text));
    }
}

void LoadAndSavingTeams::ShowStartUpErrors() {
    // The list is emptied before the loop because ShowError may add to it again when there is
    // still no dialog. Such a text then waits for the next call, and the loop does not walk a list
    // that is growing.
    for (std::string& text : std::exchange(startUpErrors, {})) {
        ShowError(std::move(text));
    }
}

void LoadAndSavingTeams::LeaveWordOfFailure(const Saved& saved) const {
    Preferences* preferences = Preferences::instance;  // Written with the other preferences, as the game ends.
    if (saved.failure == SaveFailure::None) {
        if (preferences) {
            // A word left by an earlier end no longer holds once a save succeeds, and would
            // otherwise be told at the next start.
            preferences->DeleteKey(NOT_SAVED_AT_END_KEY);
            preferences->DeleteKey(NOT_SAVED_AT_END_ERROR_KEY);
        }
        return;
    }
    Log::Error("The game ends without its latest changes to the teams: {}", saved.error);
    if (preferences) {
        // Stored by name and not by number, so that reordering the enum does not change what a
        // stored word means.
        preferences->SetString(NOT_SAVED_AT_END_KEY, std::string(EnumName(saved.failure)));
        preferences->SetString(NOT_SAVED_AT_END_ERROR_KEY, saved.error);
    }
}

void LoadAndSavingTeams::TakeWordOfFailure() {
    Preferences* preferences = Preferences::instance;
    if (!preferences || !preferences->HasKey(NOT_SAVED_AT_END_KEY)) {
        return;
    }
    const std::string name = preferences->GetString(NOT_SAVED_AT_END_KEY);
    SaveFailure failure = SaveFailure::Other;
    for (const SaveFailure value : EnumValues<SaveFailure>()) {
        // A name that matches no value, or that says None, leaves the failure at Other, so a word
        // that was left is told in some form.
        failure = EnumName(value) == name && value != SaveFailure::None ? value : failure;
    }
    startUpErrors.push_back(Translate("ERROR_DATABASE_NOT_SAVED_AT_END",
                                      FailureText(failure, preferences->GetString(NOT_SAVED_AT_END_ERROR_KEY))));
    preferences->DeleteKey(NOT_SAVED_AT_END_KEY);
    preferences->DeleteKey(NOT_SAVED_AT_END_ERROR_KEY);
    // Written at once, so that the same failure is not told again if the game stops before its
    // preferences are next saved.
    preferences->Save();
}

void LoadAndSavingTeams::CommitEditedTeams() {
    RedoValidTeamFlags(EditedTeams());
    RedoNumberOfTeams(EditedTeams());
    SaveTeams();
}

void LoadAndSavingTeams::CommitEditedTeam(DbTeam* changed) {
    // The package database starts as the built-in clubs, whose flags no start redid.
    if (dbTeamsMode == DbTeamsMode::PackageMode) {
        RedoValidTeamFlags(EditedTeams());
    } else if (changed) {
        // Leaves the database's logoBytes alone, which only RedoValidTeamFlags recounts, so
        // outside package mode that total must already be right when this is called.
        RedoValidTeamFlag(*changed);
    }
    RedoNumberOfTeams(EditedTeams());
    SaveTeams();
}

void LoadAndSavingTeams::RedoValidTeamFlags(DbTeams& database) {
    std::size_t logoBytes = 0;
    for (DbTeam& team : database.AllTeams) {
        RedoValidTeamFlag(team);
        logoBytes += team.savedLogoBytes.size();
    }
    database.logoBytes = logoBytes;
}

void LoadAndSavingTeams::RedoValidTeamFlag(DbTeam& team) {
    // Called for what it sets in the club; an answer, if it gives one, is not used here.
    team.IsTeamValid();
    team.usesStandardShirt = !team.HasShirtFile();
}

void LoadAndSavingTeams::ResetNumberOfTeams() {
    for (DbCountry& country : countries.allCountries) {
        ResetTally(country);
        for (DbRegion& region : country.regions) {
            ResetTally(region);
        }
    }
}

void LoadAndSavingTeams::RedoNumberOfTeams(const DbTeams& database) {
    // The counters live in the countries and regions, not in a database, so they describe only the
    // database counted last. Without the reset a second count would add to the first.
    ResetNumberOfTeams();
    for (const DbTeam& team : database.AllTeams) {
        if (team.CountryIndex() < 0) {
            Log::Error("The club '{}' is of the unknown country '{}'", team.shortName, team.countryCode);
            continue;
        }
        DbCountry& country = countries.allCountries[team.CountryIndex()];
        AddToTally(country, team);
        // A club with a region counts twice, once there and once in its country; one with a
        // negative region index counts in the country alone.
        if (team.RegionIndex() >= 0) {
            AddToTally(country.regions[team.RegionIndex()], team);
        }
    }
}
