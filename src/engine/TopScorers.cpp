/*
 * Rebuilds the lists of top scorers and, on request, pays the prize money that goes with them.
 * UpdateStrikers looks at the criteria of each competition: a global list is drawn from one tally
 * of all players, while division lists are counted from the squads of each division. Both kinds
 * pass through the same ranking and cut-off in BestOf. A flag kept with the game day lets a later
 * call return at once unless it is forced.
 */
#include <unordered_map>

#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"

namespace {

/// The list goes on beyond this only for players level with the first.
constexpr int STRIKERS_LISTED = 10;

struct Scorer {
    Player* player;
    int goals;
};
using Scorers = std::vector<Scorer>;

/// One pass over the players serves all competitions.
std::unordered_map<const Competition*, Scorers> ScorersByCompetition(const ListOfPlayers& players) {
    std::unordered_map<const Competition*, Scorers> scorers;
    for (Player* player : players) {
        for (const auto& [competition, goals] : player->playerSeason.GoalsByCompetition()) {
            scorers[competition].push_back({player, goals});
        }
    }
    return scorers;
}

/// A player counts in the division of the club he is at now.
Scorers ScorersOf(const Division* division) {
    Scorers scorers;
    for (const Team* team : division->teams) {
        for (Player* player : team->players) {
            if (const int goals = player->playerSeason.GetGoals(division->MyCompetition()); goals > 0) {
                scorers.push_back({player, goals});
            }
        }
    }
    return scorers;
}

// The stable sort keeps players with equal goals in the order they came in. An empty input gives
// an empty list, as the loop that reads the front never runs.
ListOfPlayers BestOf(Scorers scorers, bool onlyTopGoals) {
    std::ranges::stable_sort(scorers, std::greater(), &Scorer::goals);
    ListOfPlayers best;
    for (const Scorer& scorer : scorers) {
        // With 12, 12 and 9 goals, onlyTopGoals keeps the first two; without it the third joins
        // while fewer than ten are listed. Eleven players level at the top are all kept.
        if (scorer.goals != scorers.front().goals && (onlyTopGoals || best.Count() >= STRIKERS_LISTED)) {
            break;
        }
        best.Add(scorer.player);
    }
    return best;
}

// The prize is not shared: three listed players bring three full payments, each to the player's
// present club. The division is null for a global list.
void AwardPrizes(const ListOfPlayers& strikers, Competition* competition, Division* division) {
    const std::int64_t prize = competition->PrizeMoneyValue(CoachEventType::BestScorer);
    for (Player* player : strikers) {
        const CoachEvent reason(CoachEventType::BestScorer, competition, {.division = division, .player = player});
        player->MyTeam()->MoneyTransaction(prize, TransactionType::Prize, true, reason);
    }
}

}  // namespace

void DataManager::UpdateStrikers(bool forceUpdate, bool onlyTopGoals, bool setPrizes) {
    // Returning here skips the prizes too, so once the flag is set, a call that must pay them has
    // to force the update.
    if (properties.gameDay.strikersUpdated && !forceUpdate) {
        return;
    }
    auto scorers = ScorersByCompetition(allPlayers);
    for (Competition* competition : allCompetitions) {
        switch (competition->configuration.strikersCriteria) {
            case CompetitionStrikersCriteria::Global:
                // Looking up a competition that is not in the tally adds an empty entry, so its
                // old strikers are cleared.
                competition->strikers = BestOf(std::move(scorers[competition]), onlyTopGoals);
                if (setPrizes) {
                    AwardPrizes(competition->strikers, competition, nullptr);
                }
                break;
            case CompetitionStrikersCriteria::PerDivision:
                for (Division* division : competition->divisions) {
                    division->strikers = BestOf(ScorersOf(division), onlyTopGoals);
                    if (setPrizes) {
                        AwardPrizes(division->strikers, competition, division);
                    }
                }
                break;
            case CompetitionStrikersCriteria::None:
                break;
        }
    }
    properties.gameDay.strikersUpdated = true;
}
