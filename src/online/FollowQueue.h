#pragma once

#include <string>
#include <vector>

#include "online/WorldRanking.h"

/// The follows and unfollows that the server has not been told yet. They are mirrored in the options, so they last
/// until it has, and the cached ranking is kept in step with them.
class FollowQueue {
public:
    static constexpr std::size_t MAX_GUIDS_SENDING = 30;

    /// The ranking must outlive the queue.
    explicit FollowQueue(std::vector<Get_Ranking>& globalRanking);

    bool IsEmpty() const { return guidsToFollow.empty() && guidsToUnfollow.empty(); }
    bool IsFollowing(const Get_Ranking& coach) const;
    /// As it will be once the server has been told.
    std::int64_t NumFollowers(const Get_Ranking& coach) const;

    /// Only a coach whom the server names by a GUID; the queues are kept as GUIDs joined by ",".
    static bool CanFollow(const std::string& guid);
    void Follow(const std::string& guid);
    void Unfollow(const std::string& guid);

    /// Sends all batches side by side and, after the last, says whether every one arrived. Those that did not stay.
    RoutineOf<bool> Send();

private:
    struct Batch {
        std::vector<std::string> follows;
        std::vector<std::string> unfollows;
    };

    std::vector<Batch> Batches() const;
    void BatchArrived(const Batch& batch);
    void MarkInCache(const std::string& guid, bool isFollowee);
    void UpdateZubafonOptions() const;

    std::vector<Get_Ranking>& globalRanking;
    std::vector<std::string> guidsToFollow;  ///< In the order they were added; likewise the next.
    std::vector<std::string> guidsToUnfollow;
};
