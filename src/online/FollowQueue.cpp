/*
 * Keeps the follows and unfollows the server has not confirmed yet, and sends them in batches.
 * Both queues are written to the options after each change, so they outlast a run of the game. The
 * cached ranking holds the last known state; IsFollowing and NumFollowers lay the queues over it,
 * so the player sees a choice at once. When a batch arrives, its effect moves from the queues into
 * the cache.
 */
#include "online/FollowQueue.h"

#include <algorithm>

#include "online/ZubafonUrlManager.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"
#include "services/util/Texts.h"

namespace {

struct Send_Follow_Form {
    std::string followers;
    std::string addFollowees;
    std::string removeFollowees;

    void Serialize(auto& field) {
        field("followers", followers);
        field("addFollowees", addFollowees);
        field("removeFollowees", removeFollowees);
    }
};

/// What is no GUID, such as the server's "null", the server cannot be told of.
std::vector<std::string> ReadQueue(const std::string& option) {
    std::vector<std::string> guids = Text::Split(option, ',', Text::EmptyPieces::Drop);
    std::erase_if(guids, [](const std::string& guid) { return !Util::IsGuid(guid); });
    return guids;
}

bool Holds(const std::vector<std::string>& guids, const std::string& guid) {
    return std::ranges::find(guids, guid) != guids.end();
}

}  // namespace

FollowQueue::FollowQueue(std::vector<Get_Ranking>& globalRanking)
    : globalRanking(globalRanking),
      guidsToFollow(ReadQueue(ZubafonOptions::instance->followGuidsToSendToServer)),
      guidsToUnfollow(ReadQueue(ZubafonOptions::instance->unfollowGuidsToSendToServer)) {}

// ReadQueue applies the same test, so a GUID that is let in here is not dropped when the queue is
// read back.
bool FollowQueue::CanFollow(const std::string& guid) {
    return Util::IsGuid(guid);
}

bool FollowQueue::IsFollowing(const Get_Ranking& coach) const {
    return (coach.isFollowee == 1 || Holds(guidsToFollow, coach.coachGuid)) && !Holds(guidsToUnfollow, coach.coachGuid);
}

// All of the user's coaches follow or unfollow together. With 10 cached followers and two user
// coaches, a waiting follow gives 12 and a waiting unfollow gives 8.
std::int64_t FollowQueue::NumFollowers(const Get_Ranking& coach) const {
    const int change = int{Holds(guidsToFollow, coach.coachGuid)} - int{Holds(guidsToUnfollow, coach.coachGuid)};
    return coach.numFollowers + (change == 0 ? 0 : change * std::ssize(WorldRanking::UserCoachGuids()));
}

void FollowQueue::Follow(const std::string& guid) {
    if (!CanFollow(guid)) {
        return;
    }
    // A waiting unfollow is merely cancelled and no follow is queued. The cached flag needs no
    // change then, because queueing an unfollow leaves it alone.
    if (std::erase(guidsToUnfollow, guid) == 0 && !Holds(guidsToFollow, guid)) {
        guidsToFollow.push_back(guid);
        MarkInCache(guid, true);
    }
    UpdateZubafonOptions();
}

void FollowQueue::Unfollow(const std::string& guid) {
    if (!CanFollow(guid)) {
        return;
    }
    // A waiting follow is withdrawn, and the flag that Follow set in the cache is taken back.
    // Otherwise the unfollow is queued and the flag stays; IsFollowing says no because of the
    // queue.
    if (std::erase(guidsToFollow, guid) > 0) {
        MarkInCache(guid, false);
    } else if (!Holds(guidsToUnfollow, guid)) {
        guidsToUnfollow.push_back(guid);
    }
    UpdateZubafonOptions();
}

void FollowQueue::MarkInCache(const std::string& guid, bool isFollowee) {
    const auto coach = std::ranges::find(globalRanking, guid, &Get_Ranking::coachGuid);
    if (coach == globalRanking.end()) {
        return;
    }
    coach->isFollowee = isFollowee ? 1 : 0;
    if (isFollowee) {
        Log::Info("Added followee: {0} at position {1}", guid, coach - globalRanking.begin());
    }
    SavedRanking::Write(globalRanking);
}

std::vector<FollowQueue::Batch> FollowQueue::Batches() const {
    const std::size_t count = guidsToFollow.size() + guidsToUnfollow.size();
    // Rounds up, so a part-filled last batch is counted and empty queues give no batch. If the
    // limit were 10, 7 follows and 5 unfollows would make two batches: the first with 7 follows
    // and 3 unfollows, the second with 2 unfollows.
    std::vector<Batch> batches((count + MAX_GUIDS_SENDING - 1) / MAX_GUIDS_SENDING);
    std::size_t position = 0;
    for (const std::string& guid : guidsToFollow) {
        batches[position++ / MAX_GUIDS_SENDING].follows.push_back(guid);
    }
    for (const std::string& guid : guidsToUnfollow) {
        batches[position++ / MAX_GUIDS_SENDING].unfollows.push_back(guid);
    }
    return batches;
}

RoutineOf<bool> FollowQueue::Send() {
    const std::vector<Batch> batches = Batches();
    std::size_t ended = 0;
    // The callbacks refer to the batches and the counter. Declared after both, this owner is
    // destroyed before them, also when the coroutine is dropped while waiting.
    RoutineOwner requests;
    for (const Batch& batch : batches) {
        const Send_Follow_Form form{ZubafonOptions::instance->lastGameCoachGuids, Text::Join(batch.follows, ","),
                                    Text::Join(batch.unfollows, ",")};
        const auto arrived = [this, &batch, &ended] {
            BatchArrived(batch);
            ++ended;
        };
        Util::Call(requests, {ZubafonUrlManager::GetJsonCommandUrl("updatefollowees"), form}, arrived,
                   [&ended] { ++ended; });
    }
    // A failed request counts as ended too, or the wait would not finish; its GUIDs stay queued
    // for the next Send. With no batches the condition holds from the start. The result is false
    // if anything is left, including what was queued meanwhile.
    co_await Until([&] { return ended == batches.size(); });
    co_return IsEmpty();
}

void FollowQueue::BatchArrived(const Batch& batch) {
    bool cacheChanged = false;
    for (Get_Ranking& coach : globalRanking) {
        if (Holds(batch.follows, coach.coachGuid) || Holds(batch.unfollows, coach.coachGuid)) {
            // Both values are worked out while the GUIDs are still queued, since the queues supply
            // the change. Only afterwards are they erased, or the change would be counted twice:
            // 10 followers and one waiting follow by one coach show 11, are stored as 11 and still
            // show 11.
            coach.isFollowee = IsFollowing(coach) ? 1 : 0;
            coach.numFollowers = static_cast<int>(NumFollowers(coach));
            cacheChanged = true;
        }
    }
    if (cacheChanged) {
        SavedRanking::Write(globalRanking);
    }
    std::erase_if(guidsToFollow, [&](const std::string& guid) { return Holds(batch.follows, guid); });
    std::erase_if(guidsToUnfollow, [&](const std::string& guid) { return Holds(batch.unfollows, guid); });
    UpdateZubafonOptions();
}

// Uses the comma-separated form that ReadQueue takes apart.
void FollowQueue::UpdateZubafonOptions() const {
    ZubafonOptions& options = *ZubafonOptions::instance;
    options.followGuidsToSendToServer = Text::Join(guidsToFollow, ",");
    options.unfollowGuidsToSendToServer = Text::Join(guidsToUnfollow, ",");
    options.SaveOptions();
}
