/*
 * Keeps the size of a ground in whole blocks by passing each change through one check, and derives
 * the price of a block and the smoothed occupancy from it.
 */
#include "model/finance/Stadium.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace {

constexpr double INITIAL_SHARE_OF_MAX_SEATS = 0.5;  ///< For a club of the highest level.
constexpr float OCCUPANCY_OLD_WEIGHT = 0.9F;
constexpr float OCCUPANCY_NEW_WEIGHT = 0.1F;

/// From each of these sizes on, a block costs one base price more.
constexpr std::array PRICE_STEP_SEATS{20'000, 50'000, 70'000};

}  // namespace

void Stadium::SetInitialNumberSeats(int level) {
    const double strength = static_cast<double>(level) / PLAYER_SKILL_MAX;
    numberSeats = TruncateToInt(strength * STADIUM_MAX_NUMBER_SEATS * INITIAL_SHARE_OF_MAX_SEATS);
    CheckValidNumberSeats();
}

void Stadium::IncreaseNumberSeats(int increase) {
    numberSeats += increase;
    CheckValidNumberSeats();
}

std::int64_t Stadium::GetNewBenchPrice() const {
    const auto steps = std::ranges::count_if(PRICE_STEP_SEATS, [this](int seats) { return numberSeats >= seats; });
    // A ground of 50,000 seats has reached two of the steps, so its next block costs three base
    // prices.
    return (1 + steps) * STADIUM_SEATS_BASE_BLOCK_PRICE;
}

void Stadium::UpdateOccupancyRate(std::int64_t attendance) {
    // One full house moves a rate of 0.5 to 0.9 * 0.5 + 0.1 * 1 = 0.55.
    occupancyRate =
        occupancyRate * OCCUPANCY_OLD_WEIGHT + OCCUPANCY_NEW_WEIGHT * Single(attendance) / Single(numberSeats);
}

void Stadium::CheckValidNumberSeats() {
    // The integer division drops a started block; the clamp then keeps at least one.
    const int wholeBlocks = numberSeats / STADIUM_SEATS_BLOCK_SIZE * STADIUM_SEATS_BLOCK_SIZE;
    numberSeats = std::clamp(wholeBlocks, STADIUM_SEATS_BLOCK_SIZE, STADIUM_MAX_NUMBER_SEATS);
}
