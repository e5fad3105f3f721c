/*
 * Decides what a coach must settle in his line-up and which rows he may pick meanwhile.
 * ComputeSubstitutionModeStatus reduces the side to its most urgent demand, and CanPick takes that
 * status to judge a first or second pick. The other functions cover a keeper coming on while the
 * goal is empty. Nothing here changes the side, so the status must be computed again after each
 * change.
 */
#include "screens/matchday/lineup/LineUpRules.h"

#include "model/player/Player.h"

using enum SubstitutionModeStatus;

namespace {

// Spot 0 of the selected players is the goal.
constexpr LineUpPlace GOAL{PlayerList::Selected, 0};

bool IsKeeper(const Player* player) {
    return player != nullptr && player->Position() == PlayerPosition::Keeper;
}

}  // namespace

// The order of the tests is the priority: a red card comes before an injury, and both before an
// empty goal. Red cards and injuries count only while substituting.
SubstitutionModeStatus ComputeSubstitutionModeStatus(const TeamMatch& side, bool substituting) {
    if (substituting && side.HasAnyPlayerSuspended()) {
        return RedCard;
    }
    if (substituting && side.HasAnyPlayerInjured()) {
        return side.HasSubstitutionsAvailable() ? InjuredWithSubstitute : InjuredNoSubstitute;
    }
    // With nobody left to put in goal, the demand could never be met.
    if (!side.HasGKFilled() && side.NumPlayersOnPitch() > 0) {
        return NoKeeper;
    }
    return !substituting || side.HasSubstitutionsAvailable() ? Standard : NoMoreSubstitutions;
}

bool CanPick(const TeamMatch& side, SubstitutionModeStatus status, std::optional<LineUpPlace> first,
             LineUpPlace place) {
    const Player* player = side.GetPlayer(place.list, place.index);
    const bool isOnPitch = player != nullptr && place.list == PlayerList::Selected;
    if (status == RedCard) {
        return isOnPitch && player->Suspended() > 0;
    }
    if (status == InjuredWithSubstitute || status == InjuredNoSubstitute) {
        return first ? place.list == PlayerList::Substitute : isOnPitch && player->Injured() > 0;
    }
    // A first pick, or a swap within one list, uses up no substitution, so even an empty spot will
    // do.
    if (!first || first->list == place.list) {
        return true;
    }
    // Across lists both places must hold a player, except when a keeper is meant for the empty
    // goal.
    return side.HasSubstitutionsAvailable() &&
           ((player != nullptr && side.GetPlayer(first->list, first->index) != nullptr) ||
            PicksKeeperForGoal(side, *first, place));
}

bool PicksKeeperForGoal(const TeamMatch& side, LineUpPlace first, LineUpPlace second) {
    if (side.HasGKFilled() || (first != GOAL && second != GOAL)) {
        return false;
    }
    const LineUpPlace other = first == GOAL ? second : first;
    return other.list != PlayerList::Selected && IsKeeper(side.GetPlayer(other.list, other.index));
}

bool MayBringKeeperOn(const TeamMatch& side) {
    return !side.HasGKFilled() && side.HasSubstitutionsAvailable() && side.NumPlayersOnPitch() > 0 &&
           side.substitutePlayers.GetFirstPlayerByPosition(PlayerPosition::Keeper) != nullptr;
}

bool GoesInGoal(const TeamMatch& side, int spot) {
    return !side.HasGKFilled() && IsKeeper(side.GetPlayer(PlayerList::Selected, spot));
}
