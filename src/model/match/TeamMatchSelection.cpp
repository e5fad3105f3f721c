// How the computer picks a formation, its eleven and the bench.

#include <algorithm>

#include "model/match/TeamMatch.h"
#include "model/player/Player.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "services/ZubafonOptions.h"

namespace {

/// How often, in a hundred, the search starts from the best players instead of from anyone.
constexpr int BEST_PLAYERS_FIRST_PERCENT = 10;
/// The more matches a day has, the less care goes into formations; from this many on, none.
constexpr float MATCHES_FOR_RANDOM_FORMATIONS = 1000;

/// The spots that players of those positions fill, each at his own position or within his own sector.
int SpotsFilled(const Formation& formation, PositionCounts players, bool bySector) {
    int filled = 0;
    if (!bySector) {
        for (const PlayerPosition position : formation.positions) {
            // Each spot uses up one player, and the counts are a copy that may run below zero: two
            // players of a position fill two of its three spots.
            filled += players[position]-- > 0 ? 1 : 0;
        }
        return filled;
    }
    std::array<int, NUM_PLAYER_SECTORS> inSector{};
    for (const PlayerPosition position : EnumValues<PlayerPosition>()) {
        inSector[EnumIndex(Player::GetPositionSector(position))] += players[position];
    }
    for (const PlayerPosition position : formation.positions) {
        filled += inSector[EnumIndex(Player::GetPositionSector(position))]-- > 0 ? 1 : 0;
    }
    return filled;
}

}  // namespace

// Adds players one by one in the new order and stops at the first formation they fill, so whoever
// comes early decides the formation. The list stays reordered for the caller, with the chosen
// players still in it.
Formation TeamMatch::GetBestFormation(ListOfPlayers& availablePlayers, bool setSelectedPlayers) {
    if (Random::Range(0, 100) >= BEST_PLAYERS_FIRST_PERCENT) {
        availablePlayers.Shuffle();
    } else {
        availablePlayers.SortBySkill();
    }
    const FormationsData::Candidates candidates = FormationsData::GetNewShuffledFormations();
    // With 250 matches haste is 25, so each of the two draws below succeeds about one time in
    // four; from 1000 on both succeed.
    const float haste =
        std::min(1.0F, Single(World::instance->allMatches.Count()) / MATCHES_FOR_RANDOM_FORMATIONS) * 100;
    const bool checkBySector = haste > Single(Random::Range(0, 100));
    const bool atRandom = haste > Single(Random::Range(0, 100));

    std::span<Player* const> players(availablePlayers);
    FormationFit fit;
    if (atRandom) {
        fit.formation = candidates[Random::Range(0, FormationsData::NUM_FORMATIONS)];
    } else {
        PositionCounts collected;
        int count = 0;
        while (!fit.found && count < availablePlayers.Count()) {
            ++collected[availablePlayers[count++]->Position()];
            if (count >= PLAYERS_IN_LINE_UP) {
                fit = GetPossibleFormation(collected, candidates, checkBySector);
            }
        }
        // Reached without a fit when fewer than eleven are available; even then one comes back, as
        // a score of 0 beats the initial -1.
        if (fit.formation == nullptr) {
            fit = GetPossibleFormation(collected, candidates, checkBySector);
        }
        // Only those collected may play, since the formation was fitted to them; better players
        // further down the list are left for the reserves.
        players = players.first(count);
    }
    if (setSelectedPlayers) {
        SetSelectedPlayers(*fit.formation, players);
    }
    return *fit.formation;
}

TeamMatch::FormationFit TeamMatch::GetPossibleFormation(const PositionCounts& currentPlayers,
                                                        std::span<const Formation* const> allPossibleFormations,
                                                        bool checkBySector) {
    FormationFit best;
    int bestScore = -1;
    for (const Formation* candidate : allPossibleFormations) {
        const int score = SpotsFilled(*candidate, currentPlayers, checkBySector);
        if (score == PLAYERS_IN_LINE_UP) {
            return {candidate, true};
        }
        // Strictly greater, so of equal scores the first candidate wins; GetBestFormation passes
        // them in shuffled order.
        if (score > bestScore) {
            best.formation = candidate;
            bestScore = score;
        }
    }
    return best;
}

void TeamMatch::SetPlayerByFormation(const Formation& newFormation, ListOfPlayers& availablePlayers) {
    SetSelectedPlayers(newFormation, availablePlayers);
    SetReserves(availablePlayers);
}

void TeamMatch::SetSelectedPlayers(const Formation& newFormation, std::span<Player* const> players) {
    // Emptied first, because IsInSelectedPlayers has to see only those placed in this call.
    selectedPlayersSpots = {};
    SetFormation(newFormation);
    for (PlayerSpot& spot : selectedPlayersSpots) {
        const auto specialist = std::ranges::find_if(players, [&](const Player* player) {
            return player->Position() == spot.formationPosition && !IsInSelectedPlayers(player);
        });
        spot.player = specialist != players.end() ? *specialist : nullptr;
    }
    for (PlayerSpot& spot : selectedPlayersSpots) {
        if (spot.player == nullptr) {
            spot.player = BestStandIn(spot.formationPosition, players);
        }
    }
}

Player* TeamMatch::BestStandIn(PlayerPosition position, std::span<Player* const> players) const {
    Player* best = nullptr;
    // Starting from -1 lets a skill of 0 be chosen, and of equals the earlier one stays. Null
    // comes back when all the players are placed.
    int bestSkill = -1;
    for (Player* player : players) {
        const int skill = player->GetGameSpotSkill(position);
        if (skill > bestSkill && !IsInSelectedPlayers(player)) {
            best = player;
            bestSkill = skill;
        }
    }
    return best;
}

// The order counts: the line-up leaves the list, then the bench takes its players out of it, and
// the unused list gets the best of what remains.
void TeamMatch::SetReserves(ListOfPlayers& availablePlayers) {
    for (const PlayerSpot& spot : selectedPlayersSpots) {
        availablePlayers.Remove(spot.player);
    }
    SetSubstitutePlayers(availablePlayers);
    SetUnusedPlayers(availablePlayers);
}

void TeamMatch::SetSubstitutePlayers(ListOfPlayers& fromThesePlayers) {
    constexpr int ANY = SUBSTITUTES_IN_BENCH_MAX;
    substitutePlayers.Clear();
    fromThesePlayers.SortBySkill();
    // One from each sector first, then two rounds without the first sector, then whoever is best
    // in the other three. More from the first sector sit down only if these leave seats free. ANY
    // equals the bench size, so it sets no limit of its own.
    ChooseBestPlayers({1, 1, 1, 1}, fromThesePlayers);
    ChooseBestPlayers({0, 1, 1, 1}, fromThesePlayers);
    ChooseBestPlayers({0, 1, 1, 1}, fromThesePlayers);
    ChooseBestPlayers({0, ANY, ANY, ANY}, fromThesePlayers);
    ChooseBestPlayers({ANY, 0, 0, 0}, fromThesePlayers);
    substitutePlayers.SortByPosition();
}

void TeamMatch::ChooseBestPlayers(std::array<int, NUM_PLAYER_SECTORS> quotas, ListOfPlayers& bestFirst) {
    int i = 0;
    while (i < bestFirst.Count() && substitutePlayers.Count() < SUBSTITUTES_IN_BENCH_MAX) {
        if (quotas[EnumIndex(bestFirst[i]->Sector())]-- > 0) {
            substitutePlayers.Add(bestFirst[i]);
            // The next player moves into this index, so i stays.
            bestFirst.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void TeamMatch::SetUnusedPlayers(const ListOfPlayers& availablePlayers) {
    unusedPlayers.Clear();
    for (int i = 0; i < std::min(availablePlayers.Count(), NumUnusedPlayersMax()); ++i) {
        unusedPlayers.Add(availablePlayers[i]);
    }
    unusedPlayers.SortByPosition();
}

int TeamMatch::NumUnusedPlayersMax() {
    // With a limit of 25 there is room for 25 - 11 - 7 = 7; at 18 or fewer there is none.
    return std::max(0, ZubafonOptions::instance->numAvailablePlayersMax - PLAYERS_IN_LINE_UP - REPEATED_BENCH_MAX);
}
