#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/CareerCheck.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavedGames.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/world/WorldObjects.h"
#include "platform/Log.h"
#include "services/LanguageController.h"

namespace {

/// Ten times the largest career. What lies beyond is not read, so a larger file counts as cut short.
constexpr std::size_t SAVE_FILE_BYTES_MAX = std::size_t{128} << 20;

/// Rebuilds the links that are saved as ids and codes.
void Relink(World& world, std::string_view version) {
    world.allTeams.PostLoad();
    world.allPlayers.PostLoad();
    world.allCoaches.PostLoad();
    world.allMatches.PostLoad();
    world.allDivisions.PostLoad();
    world.allCountries.PostLoad();
    world.allCompetitions.PostLoad(version);
    world.properties.globalCalendar.PostLoad();
    world.properties.AfterLoad();
    if (SaveFile::NeedsRepairs(version)) {
        world.allTeams.CheckCoachTeamPointers();
        world.allCoaches.CheckTeamPointers();
    }
}

/// Works out afresh what follows from the rest. These are rules of the game, so they need a world that is checked.
void PostLoadGame(World& world, std::string_view version) {
    world.allCountries.LoadFlags(LoadAndSavingTeams::instance->countries);
    world.allConfederations.LoadFlags(LoadAndSavingTeams::instance->confederations);
    world.allCountries.ComputeTargetSkills();
    world.allTeams.SetHistoryDataLength();
    if (SaveFile::NeedsRepairs(version)) {
        for (Team* team : world.allTeams) {
            team->UpdateMoneyRatio();
            team->UpdateTotalSalaries();
            team->SetInitialTicketPrice();
        }
    }
}

/// Fills an empty world from the items after the version.
void ReadCareer(std::string_view bytes, std::string_view version, World& world) {
    const World::Scope scope(world);
    SaveFile::ReadSummary(bytes);
    SaveFile::DoLoad(bytes, version, world.properties);
    SaveFile::ReadWorld(bytes, world);
    CareerCheck::CheckFields(world);
    Relink(world, version);
    CareerCheck::CheckConsistency(world);
    PostLoadGame(world, version);
}

/// Logs the cause in English, and answers what the player is told.
std::string Refusal(std::string_view cause, std::string_view textKey) {
    Log::Error("ERROR Loading - {}", cause);
    return Translate(textKey);
}

}  // namespace

std::optional<std::string> DataManager::LoadGame(const Path& filePath) {
    World loaded;
    // Old versions do not store these three.
    loaded.properties.playRegionalLeagues = properties.playRegionalLeagues;
    loaded.properties.playInternationalLeagues = properties.playInternationalLeagues;
    loaded.properties.playSuperLeague = properties.playSuperLeague;
    try {
        const std::optional<std::string> content = Files::Read(filePath, SAVE_FILE_BYTES_MAX);
        if (!content) {
            return Refusal(filePath.string() + " cannot be read", "SAVELOAD_REASON_UNREADABLE");
        }
        std::string_view bytes = *content;
        const std::string version = SaveFile::ReadVersion(bytes);
        if (!GameVersionAllowed(version)) {
            return Refusal("the save is of an unknown version", "SAVELOAD_REASON_VERSION");
        }
        ReadCareer(bytes, version, loaded);
    } catch (const std::exception& error) {
        return Refusal(error.what(), "SAVELOAD_REASON_DAMAGED");
    }

    SwapCareer(loaded);
    ZubObject::lastUsedID = properties.lastUsedID;
    stopZubafon = false;
    saveFileName = SavedGames::NameOf(filePath);
    SetLanguage("");
    careerReplaced.Raise();
    SaveCoachGuids();
    CheckCoachesGuids();
    StartLoadedGame();
    return std::nullopt;
}
