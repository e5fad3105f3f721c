#pragma once

#include <array>
#include <cstdint>

#include "model/GameConstants.h"

/// The fixed tables of league play, each indexed by division configuration: the sizes a division may have, how many
/// clubs go up and down, and who meets whom in which round.
namespace Calendars {

/// A club's place in the pairing of each round, from 1: places 1 and 2 meet, 3 and 4, and so on, the odd one at home.
/// 0 in rounds the league does not have.
using RoundPositions = std::array<std::uint8_t, NUM_LEAGUE_ROUNDS_MAX>;
using RoundPositionsTable = std::array<std::array<RoundPositions, TEAMS_PER_DIVISION_MAX>, NUM_DIVISION_CONFIGURATIONS>;

inline constexpr std::array<int, NUM_DIVISION_CONFIGURATIONS> divisionConfigurations{2, 4, 6, 8, 10, 12, 16, 18, 20};
inline constexpr std::array<int, NUM_DIVISION_CONFIGURATIONS> numberTeamsSwapping{1, 1, 1, 2, 2, 3, 3, 4, 4};

/// By configuration, then by the club's index in its division when the season begins.
const RoundPositionsTable& AllLeagueRoundPositions();

}  // namespace Calendars
