#include "model/database/LoadAndSavingTeams.h"

#include "model/database/GeographyLoaders.h"
#include "model/database/TeamFile.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/nrbf/Nrbf.h"
#include "services/Dialogs.h"

namespace {

const std::string TEAMS_DATABASE_NAME = "Teams";

void ResetTally(DbArea& area) {
    area.numberOfTeams = 0;
    area.numberOfTeamsValid = 0;
    area.hasInvalidTeams = false;
}

void AddToTally(DbArea& area, const DbTeam& team) {
    ++area.numberOfTeams;
    area.numberOfTeamsValid += team.isTeamValid ? 1 : 0;
    area.hasInvalidTeams |= !team.isTeamValid;
}

std::size_t HashOf(const std::string& json) {
    return std::hash<std::string>()(json);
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

    RecoverBackup();
    if (Files::Exists(databasePath)) {
        LoadSavedTeams();
    } else {
        InitializeTeamsDatabase();
    }
    hasStarted = true;
    saveOnPause = Application::instance->pauseChanged.Subscribe([this](bool paused) {
        if (paused) {
            SaveTeams();
        }
    });
}

LoadAndSavingTeams::~LoadAndSavingTeams() {
    hasStarted = false;  // The screens may be gone already.
    SaveTeams();
}

void LoadAndSavingTeams::RecoverBackup() const {
    const Path backup = Path(databasePath) += ".bak";
    if (!Files::Exists(databasePath) && Files::Exists(backup) && Files::Rename(backup, databasePath)) {
        Log::Warning("The teams database was recovered from its backup");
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
    RedoValidTeamFlags(false);
    RedoNumberOfTeams(false);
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
    std::optional<std::string> content = Files::Read(databasePath);
    if (!content) {
        return databasePath.string() + " cannot be read";
    }
    try {
        std::string_view bytes = *content;
        const auto json = Nrbf::Read<std::string>(bytes);
        content.reset();  // A large database is in memory only once while its records are made.
        teams = TeamFile::Read(json);
        storedHash = HashOf(json);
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

std::string LoadAndSavingTeams::SaveTeamsFile() {
    if (fileIsUnreadable && !SetUnreadableFileAside()) {
        return "The unreadable database cannot be moved aside";
    }
    try {
        std::string json = TeamFile::Write(teams);
        if (storedHash == HashOf(json) && Files::Exists(databasePath)) {
            return {};
        }
        TeamFile::Read(json);  // What would not load again must not replace what does.
        std::string bytes;
        Nrbf::Write(bytes, json);
        const std::size_t hash = HashOf(json);
        json = {};
        storedHash.reset();
        Files::WriteSafely(databasePath, bytes, databaseTempPath);
        storedHash = hash;
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool LoadAndSavingTeams::SaveTeams() {
    const std::string error = SaveTeamsFile();
    if (!error.empty()) {
        Log::Error("SaveTeams failed: {}", error);
        ShowError("ERROR_DATABASE_WRITE_ERROR");
    }
    return error.empty();
}

bool LoadAndSavingTeams::CommitTeams() {
    RedoValidTeamFlags(false);
    RedoNumberOfTeams(false);
    return SaveTeams();
}

void LoadAndSavingTeams::ShowError(std::string textKey) {
    if (hasStarted && Dialogs::instance) {
        Dialogs::instance->ShowInfoPopUp("ERROR_INTERNAL", textKey);
    } else {
        startUpErrors.push_back(std::move(textKey));
    }
}

void LoadAndSavingTeams::ShowStartUpErrors() {
    for (std::string& textKey : std::exchange(startUpErrors, {})) {
        ShowError(std::move(textKey));
    }
}

bool LoadAndSavingTeams::CommitEditedTeams() {
    RedoValidTeamFlags(EditedTeams());
    RedoNumberOfTeams(EditedTeams());
    return SaveTeams();
}

void LoadAndSavingTeams::RedoValidTeamFlags(DbTeams& database) {
    for (DbTeam& team : database.AllTeams) {
        team.IsTeamValid();
        team.usesStandardShirt = !team.HasShirtFile();
    }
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
    ResetNumberOfTeams();
    for (const DbTeam& team : database.AllTeams) {
        if (team.CountryIndex() < 0) {
            Log::Error("The club '{}' is of the unknown country '{}'", team.shortName, team.countryCode);
            continue;
        }
        DbCountry& country = countries.allCountries[team.CountryIndex()];
        AddToTally(country, team);
        if (team.RegionIndex() >= 0) {
            AddToTally(country.regions[team.RegionIndex()], team);
        }
    }
}
