// A club's side for its next match: the computer's pick, or the last one again.

#include <algorithm>

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "services/ZubafonOptions.h"

namespace {

ListOfPlayers AvailablePlayers(const Team& team) {
    ListOfPlayers available;
    available.Reserve(team.players.Count());
    for (Player* player : team.players) {
        if (player->Available()) {
            available.Add(player);
        }
    }
    return available;
}

// Taking the player out of the list keeps him from being chosen twice. The list is left sorted by
// skill, which also reorders the bench when that is the source.
Player* TakeBest(ListOfPlayers& from, std::optional<PlayerPosition> position, bool anyPosition, bool canBeGK) {
    Player* best = Team::GetBestPlayerByPosition(from, position, anyPosition, canBeGK);
    from.Remove(best);
    return best;
}

/// Repeats a club's last side, and fills the places of those who cannot play.
class RepeatedSide {
public:
    // The club's last-game records are read while its current teamMatch is written, so the club
    // must outlive this object. The available list is a snapshot and keeps its members; open
    // shrinks as they are placed.
    explicit RepeatedSide(Team& club) : team(club), side(club.teamMatch), available(AvailablePlayers(club)) {}

    // SetFormation comes first, as the positions of the spots guide the choice. The bench is
    // repeated before the line-up because Successor looks there first for replacements.
    void Build() {
        side.SetFormation(team.lastGameFormation);
        open = available;
        open.RemovePlayers(team.lastGameSubstitutePlayers);
        for (const PlayerSpot& spot : team.lastGameSelectedPlayersSpots) {
            open.Remove(spot.player);
        }
        RepeatBench();
        for (int i = 0; i < PLAYERS_IN_LINE_UP; ++i) {
            PlayerSpot& spot = side.selectedPlayersSpots[i];
            spot.player = Successor(team.lastGameSelectedPlayersSpots[i].player, spot.formationPosition);
        }
        const int playersMax = ZubafonOptions::instance->numAvailablePlayersMax;
        FillLineUp(playersMax);
        // With a limit of 16 players the bench gets 5 seats, with 9 none, with 18 or more all 7.
        ResizeBench(std::clamp(playersMax - PLAYERS_IN_LINE_UP, 0, TeamMatch::REPEATED_BENCH_MAX));
        for (int i = 0; i < std::min(open.Count(), TeamMatch::NumUnusedPlayersMax()); ++i) {
            side.unusedPlayers.Add(open[i]);
        }
    }

private:
    void RepeatBench() {
        for (Player* player : team.lastGameSubstitutePlayers) {
            // The seat of an unavailable substitute goes to the best free player of his position,
            // or failing that to another; with nobody free the seat disappears.
            Player* seated = available.Contains(player) ? player : TakeBest(open, player->Position(), true, true);
            if (seated != nullptr) {
                side.substitutePlayers.Add(seated);
            }
        }
    }

    /// A field player who kept goal is left out altogether once a keeper is fit again.
    Player* Successor(Player* last, PlayerPosition position) {
        const bool inGoal = position == PlayerPosition::Keeper;
        if (available.Contains(last) &&
            (!inGoal || last->Position() == position || !available.GetFirstPlayerByPosition(position))) {
            return last;
        }
        // The bench supplies only a player whose own position it is. After that, a field spot
        // takes any free field player, but the goal waits for a true keeper; what stays empty is
        // left to FillLineUp.
        Player* fromBench = TakeBest(side.substitutePlayers, position, false, false);
        return fromBench != nullptr ? fromBench : TakeBest(open, position, !inGoal, false);
    }

    void FillLineUp(int playersMax) {
        for (int i = 0; i < PLAYERS_IN_LINE_UP; ++i) {
            PlayerSpot& spot = side.selectedPlayersSpots[i];
            if (i >= playersMax) {
                spot.player = nullptr;
            } else if (spot.player == nullptr) {
                ListOfPlayers& from = side.substitutePlayers.IsEmpty() ? open : side.substitutePlayers;
                spot.player = TakeBest(from, spot.formationPosition, true, true);
            }
        }
    }

    /// Those cut from the end of the bench sit out this match.
    void ResizeBench(int size) {
        ListOfPlayers& bench = side.substitutePlayers;
        while (bench.Count() < size && !open.IsEmpty()) {
            bench.Add(TakeBest(open, std::nullopt, true, true));
        }
        while (bench.Count() > size) {
            bench.RemoveAt(bench.Count() - 1);
        }
    }

    const Team& team;
    TeamMatch& side;
    const ListOfPlayers available;
    ListOfPlayers open;  ///< Available, and so far neither in the line-up nor on the bench.
};

}  // namespace

void Team::SetGamePlayers() {
    // A formation means the side is already chosen, for Reset clears it; a second call therefore
    // changes nothing.
    if (!teamMatch.GetFormation().IsEmpty()) {
        return;
    }
    if (HasLastGameRecordedFormation()) {
        // Build appends to these lists, so the entries of the last match would otherwise remain in
        // them.
        ClearPlayersInSubstitutionView();
        RepeatedSide(*this).Build();
    } else {
        SetPlayersByBestFormation();
    }
}

// GetBestFormation reorders the list but leaves the chosen players in it; SetReserves takes them
// out and shares out the rest.
void Team::SetPlayersByBestFormation() {
    ListOfPlayers available = AvailablePlayers(*this);
    teamMatch.GetBestFormation(available, true);
    teamMatch.SetReserves(available);
}

void Team::RefreshBestPlayersForCurrentFormation() {
    ListOfPlayers available = AvailablePlayers(*this);
    // SetSelectedPlayers takes the first match in list order, so sorting by skill gives each spot
    // the best specialist left.
    available.SortBySkill();
    teamMatch.SetPlayerByFormation(teamMatch.GetFormation(), available);
}

bool Team::HasLastGameRecordedFormation() const {
    const bool anyoneLinedUp = std::ranges::any_of(lastGameSelectedPlayersSpots,
                                                   [](const PlayerSpot& spot) { return spot.player != nullptr; });
    // The bench is recorded with the line-up; an empty one (eleven fit players) is still a bench to repeat, or a side
    // of eleven would be repeated and picked afresh by turns.
    return anyoneLinedUp && !lastGameFormation.IsEmpty();
}

void Team::ClearPlayersInSubstitutionView() {
    teamMatch.substitutePlayers.Clear();
    teamMatch.unusedPlayers.Clear();
}

// Sorts the caller's list in place, so indexes taken from it earlier may no longer hold. For a
// field position without a specialist the best field player steps in, and a keeper only when there
// is none and canBeGK allows it; for the goal it is the best of all, under the same condition.
Player* Team::GetBestPlayerByPosition(ListOfPlayers& fromThesePlayers, std::optional<PlayerPosition> position,
                                      bool canReturnAnyPosition, bool canBeGK) {
    fromThesePlayers.SortBySkill();
    Player* bestOfAll = canBeGK ? fromThesePlayers.At(0) : nullptr;
    Player* bestFieldPlayer =
        fromThesePlayers.FindFirst([](const Player* player) { return player->Position() != PlayerPosition::Keeper; });
    if (!position) {
        return canBeGK ? bestOfAll : bestFieldPlayer;
    }
    Player* specialist = fromThesePlayers.GetFirstPlayerByPosition(*position);
    if (specialist != nullptr || !canReturnAnyPosition) {
        return specialist;
    }
    return position != PlayerPosition::Keeper && bestFieldPlayer != nullptr ? bestFieldPlayer : bestOfAll;
}
