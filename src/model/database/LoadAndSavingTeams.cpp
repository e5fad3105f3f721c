#include "model/database/LoadAndSavingTeams.h"

#include <chrono>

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

/// Clubs a step of a recount: each counts its squad's keepers and looks for a shirt of its own.
constexpr std::size_t CLUBS_A_STEP = 256;
/// A recount's share of a frame.
constexpr std::chrono::milliseconds RECOUNT_PER_FRAME{6};

}  // namespace

DbTeams LoadAndSavingTeams::BuiltInTeams() {
    try {
        return TeamFile::Read(Resources::Read("Database/" + TEAMS_DATABASE_NAME + ".json").value_or(""));
    } catch (const TeamFile::Damaged& error) {
        Log::Error("The built-in teams database is damaged: {}", error.what());
        return {};
    }
}

LoadAndSavingTeams::LoadAndSavingTeams(const Path& dataFolder, DbTeams builtInTeams)
    : teamsFactory(std::move(builtInTeams)),
      confederations(LoadConfederations::BuiltIn().LoadEverything()),
      databaseDirectory(dataFolder / "Database"),
      databasePath(databaseDirectory / (TEAMS_DATABASE_NAME + ".data")),
      databaseTempPath(databaseDirectory / (TEAMS_DATABASE_NAME + "Temp.data")),
      DBDebugMode(Settings::instance->Get("DBDebugMode") == "true") {
    countries = LoadCountries::BuiltIn().LoadEverything(confederations);
    if (Settings::instance->Get("dbTeamsMode") == EnumName(DbTeamsMode::PackageMode)) {
        dbTeamsMode = DbTeamsMode::PackageMode;
        teamsPackage = teamsFactory;
    }

    TakeWordOfFailure();
    RecoverFromStoppedSave();
    if (Files::Exists(databasePath)) {
        LoadSavedTeams();
    } else {
        InitializeTeamsDatabase();
    }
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
    FinishSaving();
    saveIsQueued = true;
    FinishSaving();
}

void LoadAndSavingTeams::RecoverFromStoppedSave() const {
    const Path backup = Path(databasePath) += ".bak";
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
        fileIsUnreadable = true;
    }
    if (teams.AllTeams.empty()) {
        InitializeTeamsDatabase();
        return;
    }
    const bool renumbered = teams.CheckDuplicateTeamIDs();
    RecountAtOnce(teams);
    if (renumbered) {
        SaveTeams();
    }
}

void LoadAndSavingTeams::InitializeTeamsDatabase() {
    teams.appVersion = teamsFactory.appVersion;
    teams.databaseVersion = teamsFactory.databaseVersion;
    teams.fileFormat = teamsFactory.fileFormat;
    teams.isFullyUpdated = true;
    teams.AllTeams.reserve(TeamFile::STORED_LIMITS.clubs);  // Copied into the room, which it keeps.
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
        if (text.offset + text.length + Nrbf::FrameOfText(0).after.size() != *size) {
            return databasePath.string() + " is not as long as its text says";
        }
        TeamFile::Fingerprint fingerprint;
        // The room of all the clubs that the store saves, so that no import nor the editor moves the whole list on a
        // frame as it grows.
        teams = TeamFile::ReadFile(databasePath, TeamFile::STORED_LIMITS, nullptr, {text.offset, text.length},
                                   &fingerprint, TeamFile::STORED_LIMITS.clubs);
        storedFingerprint = fingerprint.Value();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool LoadAndSavingTeams::SetUnreadableFileAside() {
    Path aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = databaseDirectory / fmt::format("{}.unreadable-{}.data", TEAMS_DATABASE_NAME, number);
    }
    fileIsUnreadable = !Files::Rename(databasePath, aside);
    return !fileIsUnreadable;
}

void LoadAndSavingTeams::SaveTeams() {
    if (writing.IsRunning() || saving.valid() || savesHeld > 0) {
        saveIsQueued = true;
    } else {
        StartSave();
    }
}

std::shared_ptr<void> LoadAndSavingTeams::HoldSaves() {
    ++savesHeld;
    return {this, [this](void*) {
                if (--savesHeld == 0 && saveIsQueued && !writing.IsRunning() && !saving.valid()) {
                    StartSave();
                }
            }};
}

void LoadAndSavingTeams::CommitTeams() {
    Recount(teams);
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
    for (std::string& text : std::exchange(startUpErrors, {})) {
        ShowError(std::move(text));
    }
}

void LoadAndSavingTeams::LeaveWordOfFailure(const Saved& saved) const {
    Preferences* preferences = Preferences::instance;  // Written with the other preferences, as the game ends.
    if (saved.failure == SaveFailure::None) {
        if (preferences) {
            preferences->DeleteKey(NOT_SAVED_AT_END_KEY);
            preferences->DeleteKey(NOT_SAVED_AT_END_ERROR_KEY);
        }
        return;
    }
    Log::Error("The game ends without its latest changes to the teams: {}", saved.error);
    if (preferences) {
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
        failure = EnumName(value) == name && value != SaveFailure::None ? value : failure;
    }
    startUpErrors.push_back(Translate("ERROR_DATABASE_NOT_SAVED_AT_END",
                                      FailureText(failure, preferences->GetString(NOT_SAVED_AT_END_ERROR_KEY))));
    preferences->DeleteKey(NOT_SAVED_AT_END_KEY);
    preferences->DeleteKey(NOT_SAVED_AT_END_ERROR_KEY);
    preferences->Save();
}

void LoadAndSavingTeams::CommitEditedTeams() {
    Recount(EditedTeams());
    SaveTeams();
}

/// The tallies of the countries and their regions, made apart from them while a recount runs.
class LoadAndSavingTeams::Tallies {
public:
    explicit Tallies(const DbCountries& countries) {
        for (const DbCountry& country : countries.allCountries) {
            areas.emplace_back(country.regions.size() + 1);
        }
    }

    /// Flags the club and counts it in its country and region.
    void Add(DbTeam& team) {
        const bool isValid = team.IsTeamValid();
        // Written only when it changes: the comparing's threads may read it meanwhile.
        if (const bool standard = !team.HasShirtFile(); team.usesStandardShirt != standard) {
            team.usesStandardShirt = standard;
        }
        if (team.CountryIndex() < 0 || team.CountryIndex() >= std::ssize(areas)) {
            Log::Error("The club '{}' is of the unknown country '{}'", team.shortName, team.countryCode);
            return;
        }
        std::vector<Tally>& country = areas[team.CountryIndex()];
        country.front().Add(isValid);
        if (team.RegionIndex() >= 0 && team.RegionIndex() + 1 < std::ssize(country)) {
            country[team.RegionIndex() + 1].Add(isValid);
        }
    }

    void PutInto(DbCountries& countries) const {
        for (std::size_t c = 0; c < areas.size() && c < countries.allCountries.size(); ++c) {
            DbCountry& country = countries.allCountries[c];
            areas[c].front().PutInto(country);
            for (std::size_t r = 0; r < country.regions.size() && r + 1 < areas[c].size(); ++r) {
                areas[c][r + 1].PutInto(country.regions[r]);
            }
        }
    }

private:
    struct Tally {
        int teams = 0;
        int valid = 0;

        void Add(bool isValid) {
            ++teams;
            valid += isValid ? 1 : 0;
        }
        void PutInto(DbArea& area) const {
            area.numberOfTeams = teams;
            area.numberOfTeamsValid = valid;
            area.hasInvalidTeams = valid < teams;
        }
    };

    std::vector<std::vector<Tally>> areas;  ///< Of each country: its own, then one a region.
};

void LoadAndSavingTeams::RecountAtOnce(DbTeams& database) {
    recounting.Stop();
    Tallies tallies(countries);
    for (DbTeam& team : database.AllTeams) {
        tallies.Add(team);
    }
    tallies.PutInto(countries);
}

void LoadAndSavingTeams::Recount(DbTeams& database) {
    recounting.Stop();
    recounting = routines.Start(RecountInSteps(&database));
}

Routine LoadAndSavingTeams::RecountInSteps(DbTeams* database) {
    Tallies tallies(countries);
    auto frameStart = std::chrono::steady_clock::now();
    // The list may change between two frames; a change is followed by a recount of its own.
    for (std::size_t next = 0; next < database->AllTeams.size();) {
        for (const std::size_t end = std::min(next + CLUBS_A_STEP, database->AllTeams.size()); next < end; ++next) {
            tallies.Add(database->AllTeams[next]);
        }
        if (std::chrono::steady_clock::now() - frameStart >= RECOUNT_PER_FRAME) {
            co_await NextFrame();
            frameStart = std::chrono::steady_clock::now();
        }
    }
    tallies.PutInto(countries);
    recounted.Raise();
}
