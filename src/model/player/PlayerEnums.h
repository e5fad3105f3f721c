#pragma once

// Where a footballer plays and how he behaves. Team files and save files store these values.

#include <array>
#include <cstddef>

enum class PlayerPosition {
    Keeper,
    LeftBack,
    Stopper,
    RightBack,
    Sweeper,
    LeftMidfield,
    Midfield,
    RightMidfield,
    LeftWing,
    RightWing,
    Striker,
};
inline constexpr int NUM_PLAYER_POSITIONS = 11;

enum class PlayerSector { SectorGoal, SectorDefense, SectorMidfield, SectorForward };
inline constexpr int NUM_PLAYER_SECTORS = 4;

enum class PlayerBehaviour { FairPlay = 1, Gentleman, Standard, Aggressive, Fighter, Rascal };

/// The sector of each position. The sweeper counts as a midfielder.
inline constexpr std::array<PlayerSector, NUM_PLAYER_POSITIONS> playerSectors{
    PlayerSector::SectorGoal,     PlayerSector::SectorDefense,  PlayerSector::SectorDefense,
    PlayerSector::SectorDefense,  PlayerSector::SectorMidfield, PlayerSector::SectorMidfield,
    PlayerSector::SectorMidfield, PlayerSector::SectorMidfield, PlayerSector::SectorForward,
    PlayerSector::SectorForward,  PlayerSector::SectorForward,
};

/// A number of players for each position.
class PositionCounts {
public:
    int& operator[](PlayerPosition position) { return counts[static_cast<std::size_t>(position)]; }
    int operator[](PlayerPosition position) const { return counts[static_cast<std::size_t>(position)]; }
    bool operator==(const PositionCounts&) const = default;

    int Total() const {
        int total = 0;
        for (const int count : counts) {
            total += count;
        }
        return total;
    }

    void Serialize(auto& archive) { archive("counts", counts); }

private:
    std::array<int, NUM_PLAYER_POSITIONS> counts{};
};
