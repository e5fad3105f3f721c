/*
 * Keeps one club's state during a match: the eleven spots, the lists beside them and the counters.
 * Searches of the line-up go through FindSpot, which passes over empty spots and gives the first
 * fitting index or -1. GetPlayer and SetPlayer address the line-up and the three lists alike, by
 * list and index. SetFormation fixes the position of each spot, while ReorderSelectedPlayers moves
 * players between spots and leaves the positions in place.
 */
#include "model/match/TeamMatch.h"

#include <algorithm>

#include "model/player/Player.h"
#include "services/util/Random.h"

namespace {

/// The first spot whose player fits, or -1.
int FindSpot(const LineUp& spots, auto fits) {
    const auto found =
        std::ranges::find_if(spots, [&](const PlayerSpot& spot) { return spot.player && fits(*spot.player); });
    return found != spots.end() ? static_cast<int>(found - spots.begin()) : -1;
}

/// Carries an entry from one place to another by swaps of neighbours.
void Carry(int from, int to, auto swap) {
    // From 1 to 4 the swaps are 1-2, 2-3 and 3-4: the entry lands on 4, and those it passed move
    // to 1, 2 and 3 in their old order. Equal places need no swap.
    const int step = from < to ? 1 : -1;
    for (int place = from; place != to; place += step) {
        swap(place, place + step);
    }
}

}  // namespace

void TeamMatch::Reset() {
    goals = 0;
    targetGoals = 0;
    prepared = false;
    hasRedCard = false;
    isHome = false;
    forcedSubstitution = false;
    waitingForInMatchPenalty = false;
    playerOffersComputed = false;
    bankLoanChanged = false;
    numSubstitutionsAvailable = SUBSTITUTIONS_PER_MATCH_MAX;
    penaltyShootoutStatus = PenaltyShootoutStatus::None;
    penaltiesShot = 0;
    penaltyShootoutGoals = 0;
    selectedPlayersSpots = {};
    formation = {};
}

void TeamMatch::SetFormation(const Formation& newFormation) {
    formation = newFormation;
    for (int i = 0; i < PLAYERS_IN_LINE_UP; ++i) {
        selectedPlayersSpots[i].formationPosition = formation.positions[i];
    }
}

Player* TeamMatch::GetPlayer(PlayerList list, int index) const {
    return list == PlayerList::Selected ? selectedPlayersSpots.at(index).player : (this->*ListOf(list)).At(index);
}

void TeamMatch::SetPlayer(PlayerList list, int index, Player* player) {
    if (list == PlayerList::Selected) {
        selectedPlayersSpots.at(index).player = player;
    } else {
        (this->*ListOf(list)).Set(index, player);
    }
}

// A pointer to member serves the const GetPlayer and the changing SetPlayer alike. Selected would
// fall to the penalty list here, so both deal with it first.
ListOfPlayers TeamMatch::* TeamMatch::ListOf(PlayerList list) {
    switch (list) {
        case PlayerList::Substitute:
            return &TeamMatch::substitutePlayers;
        case PlayerList::Unused:
            return &TeamMatch::unusedPlayers;
        default:
            return &TeamMatch::penaltyPlayers;
    }
}

int TeamMatch::NumPlayersOnPitch() const {
    return static_cast<int>(
        std::ranges::count_if(selectedPlayersSpots, [](const PlayerSpot& spot) { return spot.player != nullptr; }));
}

int TeamMatch::GetSelectedPlayerSpot(const Player* player) const {
    return FindSpot(selectedPlayersSpots, [=](const Player& standing) { return &standing == player; });
}

int TeamMatch::GetFirstPlayerIndexByPosition(PlayerPosition position) const {
    return FindSpot(selectedPlayersSpots, [=](const Player& player) { return player.Position() == position; });
}

int TeamMatch::GetFirstSpotToVacate() const {
    return FindSpot(selectedPlayersSpots,
                    [](const Player& player) { return player.playerMatch.sentOff || player.playerMatch.injured; });
}

Player* TeamMatch::PlayerInGoal() const {
    const int spot = FindSpot(selectedPlayersSpots, [](const Player&) { return true; });
    return spot >= 0 ? selectedPlayersSpots[spot].player : nullptr;
}

bool TeamMatch::HasAnyPlayerSuspended() const {
    return FindSpot(selectedPlayersSpots, [](const Player& player) { return player.Suspended() > 0; }) >= 0;
}

bool TeamMatch::HasAnyPlayerInjured() const {
    return FindSpot(selectedPlayersSpots, [](const Player& player) { return player.Injured() > 0; }) >= 0;
}

TeamMatch::SelectedPlayer TeamMatch::GetRandomSelectedPlayer() const {
    // Counts players, not spots, as FindSpot skips the empty ones: a draw of 3 takes the fourth
    // player standing. On an empty pitch the result is null and -1.
    int toSkip = Util::GetRandomInt(NumPlayersOnPitch());
    const int spot = FindSpot(selectedPlayersSpots, [&](const Player&) { return toSkip-- == 0; });
    return spot >= 0 ? SelectedPlayer{selectedPlayersSpots[spot].player, spot} : SelectedPlayer{};
}

Player* TeamMatch::GetRandomSelectedPlayer(PlayerWeightCriteria criteria) const {
    const auto weight = [=](const Player& player) { return player.GetSelectionWeight(static_cast<int>(criteria)); };
    int total = 0;
    for (const PlayerSpot& spot : selectedPlayersSpots) {
        total += spot.player != nullptr ? weight(*spot.player) : 0;
    }
    // Without any weight to draw from, each player gets an equal chance; an empty pitch ends here
    // too, with null.
    if (total <= 0) {
        return GetRandomSelectedPlayer().player;
    }
    // With weights 5, 3 and 2 a draw of 6 falls to 1 and then to -2, so the second player is
    // taken. The draw is below the total, so somebody always takes it under zero and the index
    // needs no check.
    int remaining = Util::GetRandomInt(total);
    const int spot = FindSpot(selectedPlayersSpots, [&](const Player& player) {
        remaining -= weight(player);
        return remaining < 0;
    });
    return selectedPlayersSpots[spot].player;
}

void TeamMatch::ReorderSelectedPlayers(int from, int to) {
    Carry(from, to,
          [this](int a, int b) { std::swap(selectedPlayersSpots.at(a).player, selectedPlayersSpots.at(b).player); });
}

void TeamMatch::ReorderPenaltyPlayers(int from, int to) {
    Carry(from, to, [this](int a, int b) { penaltyPlayers.ChangePlayers(a, b); });
}
