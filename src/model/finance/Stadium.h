#pragma once

#include <cstdint>

#include "model/GameConstants.h"

/// A club's ground. Seats come in whole blocks; how full they get tells a computer club when to build.
class Stadium {
public:
    int NumberSeats() const { return numberSeats; }
    double OccupancyRate() const { return occupancyRate; }

    /// Sizes the ground for a club of that level, 1 to 99.
    void SetInitialNumberSeats(int level);
    bool MayIncreaseNumberSeats() const { return numberSeats < STADIUM_MAX_NUMBER_SEATS; }
    void IncreaseNumberSeats(int increase);
    /// The price of the next block of seats.
    std::int64_t GetNewBenchPrice() const;
    void UpdateOccupancyRate(std::int64_t attendance);
    /// Rounds the seats down to whole blocks, within the smallest and the largest ground.
    void CheckValidNumberSeats();

    void Serialize(auto& archive) {
        archive("numberSeats", numberSeats);
        archive("occupancyRate", occupancyRate);
    }

private:
    int numberSeats = STADIUM_SEATS_BLOCK_SIZE;
    double occupancyRate = 0.5;  ///< Share of seats filled, smoothed over recent home matches.
};
