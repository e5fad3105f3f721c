#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Player;
class Team;

/// One completed transfer, for the list of the latest deals. It is saved as a line of text with the ids of the player
/// and the two clubs.
struct PlayerTransferEvent {
    PlayerTransferEvent(Player* traded, Team* seller, Team* buyer, std::int64_t paid, int season, std::int64_t salary);
    /// Reads what `ToSaveString` wrote. An id the world does not know leaves its link null.
    explicit PlayerTransferEvent(std::string_view saveString);

    std::string ToSaveString() const;

    int seasonNumber = 0;
    int skill = 0;  ///< The player's skill on the day.
    Player* player = nullptr;
    Team* fromTeam = nullptr;
    Team* toTeam = nullptr;
    std::int64_t price = 0;
    std::int64_t newSalary = 0;
};
