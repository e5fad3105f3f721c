#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/WebCommands.h"

/// One coach in the world ranking, as the server sends him and the cache keeps him.
struct Get_Ranking {
    int rankingPosition = 0;  ///< 0 for a coach who has none.
    std::string coachId;
    std::string coachGuid;
    std::string coachName;
    std::string teamName;  ///< Empty or "null" for a coach without a club.
    std::int64_t points = 0;
    int isFollowee = 0;  ///< 1 when the player's coaches follow him.
    int numFollowers = 0;

    void Serialize(auto& field) {
        field("rankingPosition", rankingPosition);
        field("coachId", coachId);
        field("coachGuid", coachGuid);
        field("coachName", coachName);
        field("teamName", teamName);
        field("points", points);
        field("isFollowee", isFollowee);
        field("numFollowers", numFollowers);
    }
};

/// The last world ranking that the server sent, kept on the device.
struct SavedRanking {
    std::string saveTime;  ///< UTC.
    std::vector<Get_Ranking> ranking;

    /// Nothing when the file is missing, damaged or without coaches.
    static std::optional<SavedRanking> Read();
    /// A failure is only logged.
    static void Write(const std::vector<Get_Ranking>& ranking);

    bool IsExpired() const;

    void Serialize(auto& archive) {
        archive("saveTime", saveTime);
        archive("ranking", ranking);
    }
};

/// The server's ranking of all human coaches, and the player's place in it.
namespace WorldRanking {

/// The GUIDs of the career's human coaches or, outside a career, of the last one's. None while the player does not
/// take part in the ranking.
std::vector<std::string> UserCoachGuids();
bool IsUserCoach(const std::string& guid);

/// The best coaches, with the player's own and those he follows.
void GetServerRanking(RoutineOwner& script, Util::RecordsAction<Get_Ranking> success, Action failure);
void SearchByName(RoutineOwner& script, const std::string& name, Util::RecordsAction<Get_Ranking> success,
                  Action failure);

/// "999", "1.2K", "10K", "2M"; empty for none.
std::string FollowersText(std::int64_t count);

/// For another career: forgets the cached ranking and the follows not sent yet.
void EraseSavedRankingAndFollows();

}  // namespace WorldRanking
