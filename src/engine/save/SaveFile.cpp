/*
 * Turns a career into the bytes of a save file and back. The writers append to one string and the
 * readers consume the same items in the same order, so the order of the calls is the file format:
 * version, summary, properties, world. DoLoad also reads older layouts, choosing by version which
 * items to expect. The versions named here are eight digits long, so comparing them as text orders
 * them like numbers.
 */
#include "engine/save/SaveFile.h"

#include "engine/GameFiles.h"
#include "model/world/WorldObjects.h"
#include "platform/nrbf/Nrbf.h"

namespace SaveFile {
namespace {

// The versions at which the file changed.
constexpr std::string_view LAST_NEEDING_REPAIRS = "20201110";
constexpr std::string_view ONLY_WITH_COMPETITIONS_VIEWED = "20201127";
constexpr std::string_view FIRST_WITH_FAVORITES = "20210130";
// The same version as the one above, but this bound is tested with <= and that one with >=. A file
// of exactly 20210130 therefore has favourites and still a single division size.
constexpr std::string_view LAST_WITH_ONE_DIVISION_SIZE = "20210130";
constexpr std::string_view FIRST_WITH_LEAGUE_SWITCHES = "20220516";
constexpr std::string_view FIRST_WITHOUT_UNUSED_ITEM = "20251104";

}  // namespace

void WriteVersion(std::string& bytes) {
    Nrbf::Write(bytes, CURRENT_SAVE_GAME_VERSION);
}

void WriteSummary(std::string& bytes, const SavedGamesShortInfo::SavedGame& summary) {
    Nrbf::Write(bytes, summary);
}

// The order must mirror DoLoad, as nothing in the bytes tells it which property comes next.
// BeforeSave has to run ahead of the first write.
void DoSave(std::string& bytes, GameProperties& properties) {
    properties.BeforeSave();
    Nrbf::Write(bytes, properties.gameDay);
    Nrbf::Write(bytes, properties.currentSeasonNumber);
    Nrbf::Write(bytes, properties.globalCalendar);
    Nrbf::Write(bytes, properties.divConfigIndex);
    Nrbf::Write(bytes, properties.lastUsedID);
    Nrbf::Write(bytes, properties.isSocialGame);
    Nrbf::Write(bytes, properties.gameId);
    Nrbf::Write(bytes, properties.playerTransferEventListMaxLength);
    // The exchange hands over the text and leaves the property empty, as it does for the news
    // below, so neither text stays in the properties after a save.
    Nrbf::Write(bytes, std::exchange(properties.strPlayerTransferEventList, {}));
    Nrbf::Write(bytes, properties.coachEventNewsMaxLength);
    Nrbf::Write(bytes, std::exchange(properties.strCoachEventNews, {}));
    Nrbf::Write(bytes, properties.favoriteCompetitions);
    Nrbf::Write(bytes, properties.playRegionalLeagues);
    Nrbf::Write(bytes, properties.playInternationalLeagues);
    Nrbf::Write(bytes, properties.playSuperLeague);
}

void WriteWorld(std::string& bytes, const World& world) {
    Nrbf::Write(bytes, World::SavedLists(world));
}

std::string ReadVersion(std::string_view& bytes) {
    return Nrbf::Read<std::string>(bytes);
}

SavedGamesShortInfo::SavedGame ReadSummary(std::string_view& bytes) {
    return Nrbf::Read<SavedGamesShortInfo::SavedGame>(bytes);
}

void DoLoad(std::string_view& bytes, std::string_view version, GameProperties& properties) {
    Nrbf::Read(bytes, properties.gameDay);
    Nrbf::Read(bytes, properties.currentSeasonNumber);
    Nrbf::Read(bytes, properties.globalCalendar);
    if (version <= LAST_WITH_ONE_DIVISION_SIZE) {
        // An older file holds one plain number, which becomes the first entry.
        properties.divConfigIndex = {Nrbf::Read<int>(bytes)};
    } else {
        Nrbf::Read(bytes, properties.divConfigIndex);
    }
    Nrbf::Read(bytes, properties.lastUsedID);
    // The item must be taken off even though it is not used, or each later read would be one item
    // out of step.
    if (version < FIRST_WITHOUT_UNUSED_ITEM) {
        Nrbf::Skip(bytes);
    }
    Nrbf::Read(bytes, properties.isSocialGame);
    Nrbf::Read(bytes, properties.gameId);
    Nrbf::Read(bytes, properties.playerTransferEventListMaxLength);
    Nrbf::Read(bytes, properties.strPlayerTransferEventList);
    Nrbf::Read<int>(bytes);  // Whatever length the file gives the news, none of it is to be dropped.
    // Replaces the length just read, which still had to be consumed to reach the news.
    properties.coachEventNewsMaxLength = COACH_EVENT_NEWS_PENDING_MAX;
    Nrbf::Read(bytes, properties.strCoachEventNews);
    // Tested for equality because just one version stores this item. A file of 20201127 has it but
    // neither favourites nor league switches; one of 20220516 has both of those and not this.
    if (version == ONLY_WITH_COMPETITIONS_VIEWED) {
        Nrbf::Read(bytes, properties.lastCompetitionIdsViewed);
    }
    if (version >= FIRST_WITH_FAVORITES) {
        Nrbf::Read(bytes, properties.favoriteCompetitions);
    }
    if (version >= FIRST_WITH_LEAGUE_SWITCHES) {
        Nrbf::Read(bytes, properties.playRegionalLeagues);
        Nrbf::Read(bytes, properties.playInternationalLeagues);
        Nrbf::Read(bytes, properties.playSuperLeague);
    }
}

void ReadWorld(std::string_view& bytes, World& world) {
    // The lists are references into the world, so reading into them fills the world itself.
    auto lists = World::SavedLists(world);
    Nrbf::Read(bytes, lists);
}

bool NeedsRepairs(std::string_view version) {
    return version <= LAST_NEEDING_REPAIRS;
}

}  // namespace SaveFile
