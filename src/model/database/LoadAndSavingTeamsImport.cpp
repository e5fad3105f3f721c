// How clubs reach the store from outside: in team files, and with a new version of the game.

#include <algorithm>
#include <unordered_set>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "model/database/TeamsImporter.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/Dialogs.h"
#include "services/ZubafonOptions.h"

namespace {

void ShowRefusal(const std::string& textKey) {
    Dialogs::instance->ShowInfoPopUp("EDITOR_FILE_DAMAGED_TITLE", textKey);
}

bool IsSameVersion(std::string_view a, std::string_view b) {
    return Text::Trim(a) == Text::Trim(b);
}

}  // namespace

bool LoadAndSavingTeams::LoadSharedFile(const Path& filePath) {
    try {
        const std::string json = Files::Read(filePath, TeamFile::MAX_BYTES + 1).value_or("");
        Log::Info("LoadSharedFile: Deserializing {0} chars...", json.size());
        teamsUpdate = TeamFile::Read(json);
        Log::Info("LoadSharedFile: Deserialized {0} teams", teamsUpdate.AllTeams.size());
    } catch (const TeamFile::Damaged& error) {
        Log::Error("LoadSharedFile: {}: {}", filePath.string(), error.what());
        ShowRefusal("EDITOR_FILE_DAMAGED_TEXT");
        return false;
    }
    routines.Start(CheckSolveConflicts());
    return true;
}

bool LoadAndSavingTeams::IsDatabaseVersionCompatible() const {
    return std::ranges::count(COMPATIBLE_DATABASE_VERSIONS, teamsUpdate.databaseVersion) > 0;
}

Routine LoadAndSavingTeams::CheckSolveConflicts() {
    if (!IsDatabaseVersionCompatible()) {
        Log::Warning("Database version incompatible: '{}' (expected one of: {})", teamsUpdate.databaseVersion,
                     Text::Join({COMPATIBLE_DATABASE_VERSIONS.begin(), COMPATIBLE_DATABASE_VERSIONS.end()}, ", "));
        ShowRefusal("EDITOR_FILE_INCOMPATIBLE_TEXT");
        co_return;
    }
    isAppUpdate = false;
    co_await TeamsImporter::instance->MatchIncomingTeams();
    SetTeamsUpdateCountryCodes();
    TeamsImporter::instance->ShowFileInformation(teamsUpdate.countryCodes);
}

void LoadAndSavingTeams::SetTeamsUpdateCountryCodes() {
    std::vector<std::string> codes;
    std::unordered_set<std::string_view> seen;
    for (const DbTeam& team : teamsUpdate.AllTeams) {
        if (!team.countryCode.empty() && seen.insert(team.countryCode).second) {
            codes.push_back(team.countryCode);
        }
    }
    teamsUpdate.countryCodes = Text::Join(codes, ",");
}

bool LoadAndSavingTeams::HasAppUpdate() const {
    return dbTeamsMode != DbTeamsMode::PackageMode && !IsSameVersion(teamsFactory.appVersion, teams.appVersion);
}

bool LoadAndSavingTeams::ShowAppUpdateButtonNotification() const {
    return HasAppUpdate() && !IsSameVersion(ZubafonOptions::instance->appUpdateVersionIgnored, teamsFactory.appVersion);
}

void LoadAndSavingTeams::CheckAppUpdate() {
    if (HasAppUpdate()) {
        AskAppUpdate();
    }
}

void LoadAndSavingTeams::AskAppUpdate() {
    if (!IsSameVersion(ZubafonOptions::instance->appUpdateVersionDiscarded, teamsFactory.appVersion)) {
        Dialogs::instance->ShowDialogPopUp(
            "ID:EDITOR_TEAMS_UPDATE_TITLE", "ID:EDITOR_TEAMS_UPDATE_VERSION_TEXT", [this] { DoAppUpdate(); },
            [this] { AppUpdateCanceled(); });
    }
}

void LoadAndSavingTeams::AppUpdateDiscarded(bool allDowngrade) {
    ZubafonOptions& options = *ZubafonOptions::instance;
    options.appUpdateVersionDiscarded = Text::Trim(teamsFactory.appVersion);
    options.appUpdateVersionIgnored = allDowngrade ? options.appUpdateVersionDiscarded : "";
    options.SaveOptions();
}

void LoadAndSavingTeams::DoAppUpdate() {
    isAppUpdate = true;
    routines.Start(DoAppUpdateInvoke());
}

Routine LoadAndSavingTeams::DoAppUpdateInvoke() {
    if (dbTeamsMode == DbTeamsMode::PackageMode) {
        co_return;
    }
    if (teamsFactory.AllTeams.empty()) {
        Log::Error("DoAppUpdateInvoke failed: teamsFactory or teamsFactory.AllTeams is null");
        ShowRefusal("EDITOR_FILE_DAMAGED_TEXT");
        co_return;
    }
    Log::Info("DoAppUpdateInvoke: {0} factory teams", teamsFactory.AllTeams.size());
    teamsUpdate.AllTeams = teamsFactory.AllTeams;
    if (co_await TeamsImporter::instance->MatchIncomingTeams()) {
        RedoValidTeamFlags(false);
        TeamsImporter::instance->ShowReview();
    } else {
        FinishEmptyImport();
    }
}

void LoadAndSavingTeams::FinishEmptyImport() {
    Dialogs::instance->ShowInfoPopUp("EDITOR_TEAMS_UPDATE_TITLE", "EDITOR_TEAMS_UPDATED");
    if (isAppUpdate) {
        teams.isFullyUpdated = true;
        teams.appVersion = Application::Version();
    }
    CommitTeams();
}
