/*
 * Asks the server for coach rankings and keeps the last one in a cache file. Both requests send
 * the GUIDs of the player's own coaches, but only while the option for the world ranking is on.
 * SavedRanking stores the list with the UTC time of saving, from which IsExpired tells whether it
 * is due for renewal. File errors are logged and treated as having no cache.
 */
#include "online/WorldRanking.h"

#include <algorithm>
#include <cmath>

#include "model/coach/Coach.h"
#include "model/world/World.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/nrbf/Nrbf.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr int RELOAD_RANKING_INTERVAL = 60;  // Minutes.
constexpr const char* SAVE_TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";

struct Get_Ranking_Form {
    int limitRecords = 0;
    std::string includeCoachGuids;

    void Serialize(auto& field) {
        field("limitRecords", limitRecords);
        field("includeCoachGuids", includeCoachGuids);
    }
};

struct Search_Friend_Form {
    std::string nameQuery;
    std::string includeCoachGuids;

    void Serialize(auto& field) {
        field("nameQuery", nameQuery);
        field("includeCoachGuids", includeCoachGuids);
    }
};

Path CacheFile() {
    return Application::instance->folders.data / "Data" / "ranking.zub";
}

// Takes the human coaches of the loaded world. Without a world, or with one that has no human
// coach, it falls back to the GUIDs remembered from the last game.
std::vector<std::string> CareerCoachGuids() {
    std::vector<std::string> guids;
    if (World::instance) {
        for (Coach* coach : World::instance->allCoaches.GetAllHumanCoaches()) {
            guids.push_back(coach->MyGUID());
        }
    }
    // Dropping empty pieces makes an empty option give no GUIDs instead of one blank GUID.
    return guids.empty() ? Text::Split(ZubafonOptions::instance->lastGameCoachGuids, ',', Text::EmptyPieces::Drop)
                         : guids;
}

}  // namespace

std::optional<SavedRanking> SavedRanking::Read() {
    const std::optional<std::string> content = Files::Read(CacheFile());
    if (!content && Files::Exists(CacheFile())) {
        Log::Error("File operation failed: {0} could not be read", CacheFile().string());
    }
    try {
        if (content) {
            std::string_view bytes = *content;
            // A saved list without entries counts as no cache at all, so a returned ranking is
            // never empty.
            if (SavedRanking saved = Nrbf::Read<SavedRanking>(bytes); !saved.ranking.empty()) {
                return saved;
            }
        }
    } catch (const Nrbf::Error& error) {
        Log::Error("File operation failed: {0}", error.what());
    }
    return std::nullopt;
}

void SavedRanking::Write(const std::vector<Get_Ranking>& ranking) {
    std::string bytes;
    // The time is written in UTC with the same pattern that IsExpired parses; the two must change
    // together.
    Nrbf::Write(bytes, SavedRanking{DateTime::UtcNow().ToString(SAVE_TIME_PATTERN), ranking});
    try {
        Files::WriteSafely(CacheFile(), bytes);
    } catch (const Files::WriteError& error) {
        Log::Error("File operation failed: {0}", error.what());
    }
}

bool SavedRanking::IsExpired() const {
    const std::optional<DateTime> time = DateTime::Parse(saveTime, SAVE_TIME_PATTERN);
    // An unreadable time counts as expired. The absolute value also expires a cache stamped over
    // an hour ahead, as after the clock was set back; otherwise it would seem fresh until that
    // time came. The limit is 60 * 60 = 3600 seconds, and exactly 3600 is still valid.
    return !time || std::abs(DateTime::UtcNow().SecondsSince(*time)) > RELOAD_RANKING_INTERVAL * 60;
}

namespace WorldRanking {

std::vector<std::string> UserCoachGuids() {
    return ZubafonOptions::instance->playWorldRanking ? CareerCoachGuids() : std::vector<std::string>();
}

bool IsUserCoach(const std::string& guid) {
    // Ignores letter case and, unlike UserCoachGuids, doesn't depend on `playWorldRanking`.
    return std::ranges::count(CareerCoachGuids(), Text::ToLower(guid), Text::ToLower) > 0;
}

void GetServerRanking(RoutineOwner& script, Util::RecordsAction<Get_Ranking> success, Action failure) {
    const Get_Ranking_Form form{ZubafonOptions::instance->rankingLimitRecords, Text::Join(UserCoachGuids(), ",")};
    Util::Call<Get_Ranking>(script, ZubafonUrlManager::GetJsonCommandUrl("getcoachranking"), form, std::move(success),
                            std::move(failure));
}

void SearchByName(RoutineOwner& script, const std::string& name, Util::RecordsAction<Get_Ranking> success,
                  Action failure) {
    const Search_Friend_Form form{name, Text::Join(UserCoachGuids(), ",")};
    Util::Call<Get_Ranking>(script, ZubafonUrlManager::GetJsonCommandUrl("getcoachesbyname"), form, std::move(success),
                            std::move(failure));
}

// Rounds down at each step: 1,999,999 gives "1M", 12,345 gives "12K" and 1,250 gives "1.2K". Zero
// and negative counts give an empty text.
std::string FollowersText(std::int64_t count) {
    if (count >= 1'000'000) {
        return fmt::format("{0}M", count / 1'000'000);
    }
    if (count >= 10'000) {
        return fmt::format("{0}K", count / 1'000);
    }
    if (count >= 1'000) {
        // `count / 100 % 10` is the hundreds digit, which serves as the decimal: for 1,250 it is
        // 12 % 10 = 2.
        return fmt::format("{0}.{1}K", count / 1'000, count / 100 % 10);
    }
    return count > 0 ? std::to_string(count) : std::string();
}

void EraseSavedRankingAndFollows() {
    if (!Files::Delete(CacheFile())) {
        Log::Error("File operation failed: {0} could not be deleted", CacheFile().string());
    }
    // Runs even when the file couldn't be deleted, so the pending follows are dropped either way.
    // SaveOptions comes last so that it stores the cleared lists.
    ZubafonOptions& options = *ZubafonOptions::instance;
    options.followGuidsToSendToServer.clear();
    options.unfollowGuidsToSendToServer.clear();
    options.SaveOptions();
}

}  // namespace WorldRanking
