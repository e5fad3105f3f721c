/*
 * Ties the career's world to the application: `Start` hooks the options and the language
 * controller to callbacks on this object, then loads the recorded accounts and clears old logs.
 * The options, the language controller and the application must exist before `Start`, which
 * dereferences their instances. A language change reaches the world through `RenameWorld`, by way
 * of the signal or straight from `SetLanguage`.
 */
#include "engine/DataManager.h"

#include "engine/GameFiles.h"
#include "model/world/WorldObjects.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/GameVersion.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/Device.h"

namespace {

constexpr int ERROR_LOG_DAYS_KEPT = 1;

void RenameWorld(World& world) {
    try {
        world.allCountries.LanguageChanged();  // First: competitions are named after them.
        world.allCompetitions.LanguageChanged();
        world.allDivisions.LanguageChanged();
    } catch (const std::exception& failure) {
        // A failure is logged and goes no further; lists after the failing one keep their old
        // names.
        Log::Error("DataManager.SetLanguage failed: {0}", failure.what());
    }
}

}  // namespace

DataManager::DataManager() {
    instance = this;
    properties.gameId = Random::NewGuid();
}

DataManager::~DataManager() {
    // A newer object may have taken over `instance`, which must then stay.
    if (instance == this) {
        instance = nullptr;
    }
}

void DataManager::Start() {
    ZubafonOptions& options = *ZubafonOptions::instance;
    subscriptions = {
        options.manageMatchEventSounds.Subscribe([this](const OptionPass& pass) { matchSounds.ManageOptions(pass); }),
        options.edited.Subscribe([this] { allTeams.SetHistoryDataLength(); }),
        LanguageController::instance->languageChanged.Subscribe([this] { RenameWorld(*this); }),
    };
    matchSounds.ManageOptions({Util::ManageOption::ReadFromCache});
    LoadAllRecordedCoaches();
    Util::DeleteOldFiles(Application::instance->folders.data / LOG_ERROR_PATH, ERROR_LOG_DAYS_KEPT);
}

void DataManager::SetLanguage(const std::string& language) {
    if (!language.empty()) {
        LanguageController::instance->SetLanguage(language);
    }
    // Called directly, so that an empty code, which never reaches the controller, still renames
    // the world.
    RenameWorld(*this);
}

std::string DataManager::GetGameVersion() {
    // The leading `::` picks the free function; without it this method would call itself forever.
    return ::GetGameVersion();
}

std::string DataManager::GetAppTitle() {
    return "Zubafon";
}
