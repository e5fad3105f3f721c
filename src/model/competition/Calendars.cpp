#include "model/competition/Calendars.h"

namespace Calendars {
namespace {

using Fixtures = std::array<RoundPositions, TEAMS_PER_DIVISION_MAX>;

/// The circle method would give three of four clubs a run of three home or away matches; this gives it to two.
constexpr Fixtures FOUR_TEAMS{{{2, 1, 2, 1, 2, 1}, {3, 4, 1, 4, 3, 2}, {4, 2, 3, 3, 1, 4}, {1, 3, 4, 2, 4, 3}}};

/// The circle method: the first club stands aside and meets one club of the circle after another, while the clubs on
/// either side of that one pair off. Home sides alternate from round to round, so no club is at home, or away, three
/// times running; and as the circle is odd, its second turn repeats the first with the grounds swapped.
constexpr Fixtures RoundRobin(int numTeams) {
    Fixtures fixtures{};
    const int circle = numTeams - 1;
    for (int round = 0; round < 2 * circle; ++round) {
        const auto onCircle = [&](int offset) { return 1 + (offset - round + 3 * circle) % circle; };
        const int swapped = round % 2;
        for (int pair = 0; pair < numTeams / 2; ++pair) {
            fixtures[onCircle(pair)][round] = static_cast<std::uint8_t>(2 * pair + 1 + swapped);
            fixtures[pair == 0 ? 0 : onCircle(-pair)][round] = static_cast<std::uint8_t>(2 * pair + 2 - swapped);
        }
    }
    return fixtures;
}

constexpr RoundPositionsTable allLeagueRoundPositions = [] {
    RoundPositionsTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = divisionConfigurations[i] == 4 ? FOUR_TEAMS : RoundRobin(divisionConfigurations[i]);
    }
    return table;
}();

}  // namespace

const RoundPositionsTable& AllLeagueRoundPositions() {
    return allLeagueRoundPositions;
}

}  // namespace Calendars
