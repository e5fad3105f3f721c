/*
 * Makes up a club's players from its standing and the dice. The size of the squad decides how much
 * of the list of needs is used, and the shuffle decides which of those positions get the stars.
 * Sorting comes last, because stars go to whoever is added first.
 */
#include "Squad.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

enum Position {
    KEEPER,
    LEFT_BACK,
    STOPPER,
    RIGHT_BACK,
    SWEEPER,
    LEFT_MIDFIELD,
    MIDFIELD,
    RIGHT_MIDFIELD,
    LEFT_WING,
    RIGHT_WING,
    STRIKER
};

/// A squad takes as many of these as it has players.
constexpr std::array POSITIONS_BY_NEED{
    KEEPER,  KEEPER,   LEFT_BACK,     LEFT_BACK,      STOPPER,   STOPPER,    STOPPER,    RIGHT_BACK,   RIGHT_BACK,
    SWEEPER, MIDFIELD, LEFT_MIDFIELD, RIGHT_MIDFIELD, LEFT_WING, RIGHT_WING, STRIKER,    STRIKER,      MIDFIELD,
    STOPPER, KEEPER,   STRIKER,       RIGHT_MIDFIELD, SWEEPER,   LEFT_WING,  RIGHT_WING, LEFT_MIDFIELD};
constexpr int SQUAD_SIZE_MIN = 20;
constexpr int PLAYERS_FOR_STANDING = 4;  ///< What the best club has more than the weakest.
constexpr int PLAYERS_BY_CHANCE = 2;
// The largest squad uses the whole list, so a change to one of these numbers needs a list of
// matching length.
static_assert(SQUAD_SIZE_MIN + PLAYERS_FOR_STANDING + PLAYERS_BY_CHANCE == POSITIONS_BY_NEED.size());

constexpr int STARS_FOR_STANDING = 3;
// Repeats are weights: 3 stands here 11 times in 24, 6 only once.
constexpr std::array BEHAVIOURS{1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 1, 3, 3, 6};

}  // namespace

std::vector<PlayerEntry> InventSquad(const SquadPlan& plan, Namer& namer, Dice& dice) {
    // The cast rounds down: a standing of 0.6 adds 2 players, not 2.4. A standing above 1 could
    // reach past the end of the list.
    const int size =
        SQUAD_SIZE_MIN + static_cast<int>(PLAYERS_FOR_STANDING * plan.standing) + dice.Between(0, PLAYERS_BY_CHANCE);
    const int stars = static_cast<int>(STARS_FOR_STANDING * plan.standing) + dice.Between(0, 1);
    std::vector<int> positions(POSITIONS_BY_NEED.begin(), POSITIONS_BY_NEED.begin() + size);
    dice.Shuffle(positions);

    std::vector<PlayerEntry> squad;
    for (const int position : positions) {
        const std::string& country =
            dice.Percent(plan.foreignPercent) ? dice.Pick(plan.foreignCountries) : plan.homeCountry;
        squad.push_back({.name = namer.Player(country),
                         .isStar = std::ssize(squad) < stars,
                         .position = position,
                         .behaviour = dice.Pick(BEHAVIOURS),
                         .countryCode = country});
    }
    std::ranges::sort(squad, {}, [](const PlayerEntry& player) { return std::tie(player.position, player.name); });
    return squad;
}
