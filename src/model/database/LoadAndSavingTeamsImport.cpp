// How clubs reach the store from outside: in team files, and with a new version of the game.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <unordered_set>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LoadLogosAndShirts.h"
#include "model/database/TeamFile.h"
#include "model/database/TeamsImporter.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "services/Dialogs.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/SystemReasons.h"

namespace {

void ShowRefusal(const std::string& textKey) {
    Dialogs::instance->ShowInfoPopUp("EDITOR_FILE_DAMAGED_TITLE", textKey);
}

/// What a team file holds, or why it is turned away.
struct SharedFile {
    DbTeams teams;
    std::size_t bytes = 0;
    std::string refusal;  ///< The text key that tells the player; empty for a file that can be imported.
    std::string error;    ///< For the log.
};

/// Runs on any thread: it touches nothing but the file and what it returns. The file is read by the name of what was
/// opened, so that a path that names another file meanwhile changes nothing.
SharedFile ReadTeamFile(const Files::ReadableFile& opened, const std::atomic<bool>& stop) {
    SharedFile file;
    try {
        file.bytes = opened.Size();
        file.teams = TeamFile::ReadFile(opened.Name(), TeamFile::SHARED_FILE_LIMITS, &stop);
    } catch (const TeamFile::TooLarge& error) {
        file = {.refusal = error.textKey, .error = error.what()};
    } catch (const TeamFile::Damaged& error) {
        file = {.refusal = "EDITOR_FILE_DAMAGED_TEXT", .error = error.what()};
    } catch (const TeamFile::Stopped&) {
        file = {};
    } catch (const std::bad_alloc&) {
        file = {.refusal = "EDITOR_FILE_TOO_MUCH_TEXT", .error = "Out of memory"};
    } catch (const std::exception& error) {
        file = {.refusal = "EDITOR_FILE_DAMAGED_TEXT", .error = error.what()};
    }
    return file;
}

/// Decodes logos on a few threads, so that many large ones take seconds, not tens of them.
void DecodeAll(const std::vector<SharedBytes>& logos, const std::atomic<bool>& stop) {
    constexpr unsigned MOST_THREADS = 4;
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t index = next++; index < logos.size() && !stop; index = next++) {
            Pictures::Decodes(logos[index], &stop);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_THREADS);
    std::vector<std::future<void>> helpers;
    for (unsigned helper = 1; helper < threads; ++helper) {
        helpers.push_back(std::async(std::launch::async, decode));
    }
    decode();
}

/// A reading on a thread of its own that nobody waits for: a file whose read never returns, as on a dead mount, holds
/// neither the window nor the end of the game. The thread holds all it touches, the opened file and the logos too.
struct SharedRead {
    std::atomic<bool> stop = false;
    std::atomic<bool> done = false;
    SharedFile file;  ///< Valid once done.
};

/// A local club's logo, and the country in which the matcher may compare it.
struct OwnLogo {
    std::string countryCode;
    SharedBytes bytes;
};

/// Reads the file and decodes its logos, and those of the player's own whose pixels the matcher may compare: of the
/// countries where an incoming club shows a logo. Against a club that shows none, only whether the other shows one
/// counts, and its headers tell that.
void ReadAndDecode(const std::shared_ptr<SharedRead>& read, const Files::ReadableFile& opened,
                   const std::vector<OwnLogo>& ownLogos) {
    SharedFile file = ReadTeamFile(opened, read->stop);
    std::vector<SharedBytes> logos;
    std::unordered_set<std::string_view> showingLogos;
    for (const DbTeam& team : file.teams.AllTeams) {
        if (!team.savedLogoBytes.empty()) {
            logos.push_back(team.savedLogoBytes);
        }
        if (!team.savedLogoBytes.empty() || LoadLogosAndShirts::LoadLogo(team)) {
            showingLogos.insert(team.countryCode);
        }
    }
    for (const OwnLogo& own : ownLogos) {
        if (showingLogos.contains(own.countryCode)) {
            logos.push_back(own.bytes);
        }
    }
    try {
        DecodeAll(logos, read->stop);
    } catch (const std::exception& error) {
        file = {.refusal = "EDITOR_FILE_TOO_MUCH_TEXT", .error = error.what()};
    }
    read->file = std::move(file);
    read->done = true;
    WakeWaitingRoutines();
}

/// Calls the reading off when the routine that waits for it ends; nothing waits for the thread itself.
struct StopOnExit {
    ~StopOnExit() { read->stop = true; }
    std::shared_ptr<SharedRead> read;
};

bool IsSameVersion(std::string_view a, std::string_view b) {
    return Text::Trim(a) == Text::Trim(b);
}

}  // namespace

RoutineHandle LoadAndSavingTeams::LoadSharedFile(const Path& filePath) {
    isReadingSharedFile = true;
    return routines.Start(ReadSharedFile(filePath));
}

Routine LoadAndSavingTeams::ReadSharedFile(Path filePath) {
    const std::shared_ptr<void> done(nullptr, [this](void*) { isReadingSharedFile = false; });
    // Opened without waiting and checked as it was opened: a named pipe or a folder is turned away at once, and what
    // is read, whatever its size, is read beside the frames.
    std::shared_ptr<const Files::ReadableFile> opened;
    try {
        opened = std::make_shared<const Files::ReadableFile>(filePath);
    } catch (const Files::ReadError& error) {
        // The file was never read, so it is not called damaged: the player hears why it could not be opened.
        Log::Error("LoadSharedFile: {}", error.what());
        const std::string reason =
            error.isRegular ? Util::SystemReason(error.code, error.what()) : Translate("REASON_NOT_REGULAR");
        ShowRefusal(Translate("EDITOR_FILE_NOT_OPENED_TEXT", reason));
        co_return;
    }
    // The matcher compares logos by their pixels: those it may need are decoded now, beside the frames. The player's
    // own go as copies that share their bytes, so that nothing is copied and their clubs may change meanwhile.
    std::vector<OwnLogo> ownLogos;
    for (const DbTeam& team : teams.AllTeams) {
        if (!team.savedLogoBytes.empty()) {
            ownLogos.push_back({team.countryCode, team.savedLogoBytes});
        }
    }
    const auto read = std::make_shared<SharedRead>();
    // Cancel lets the reading go at once, even one that is stuck.
    Dialogs::instance->ShowLoadingView("WAIT_OPEN_TEAMS_PACKAGE", [read] { read->stop = true; });
    std::thread([read, opened = std::move(opened), ownLogos = std::move(ownLogos)] {
        ReadAndDecode(read, *opened, ownLogos);
    }).detach();
    const StopOnExit stopOnExit{read};
    co_await Until([read] { return read->done || read->stop; });
    Dialogs::instance->HideLoadingView();
    if (!read->done || read->stop) {
        Log::Info("LoadSharedFile: {} was not read to the end", filePath.string());
        co_return;
    }
    SharedFile file = std::move(read->file);
    Memory::GiveBackFreed();
    Log::Info("LoadSharedFile: Deserializing {0} chars...", file.bytes);
    if (!file.refusal.empty()) {
        Log::Error("LoadSharedFile: {}: {}", filePath.string(), file.error);
        ShowRefusal(file.refusal);
        co_return;
    }
    teamsUpdate = std::move(file.teams);
    Log::Info("LoadSharedFile: Deserialized {0} teams", teamsUpdate.AllTeams.size());
    routines.Start(CheckSolveConflicts());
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
    Memory::GiveBackFreed();
    if (TeamsImporter::instance->WasStopped()) {
        co_return;
    }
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
    // The local clubs' flags are as their last change left them; the review redoes those of the incoming ones.
    if (co_await TeamsImporter::instance->MatchIncomingTeams()) {
        TeamsImporter::instance->ShowReview();
    } else if (!TeamsImporter::instance->WasStopped()) {
        FinishEmptyImport();
    }
}

void LoadAndSavingTeams::FinishEmptyImport() {
    Dialogs::instance->ShowInfoPopUp("EDITOR_TEAMS_UPDATE_TITLE", "EDITOR_TEAMS_UPDATED");
    teams.appVersion = Application::Version();
    // Only an update of the game's own clubs can bring the database up to them: a file with nothing new in it says
    // nothing of the clubs of an update that the player left out, which stay on offer.
    if (isAppUpdate) {
        teams.isFullyUpdated = true;
    }
    SaveTeams();  // No club changed, so neither did their flags and counters.
}
