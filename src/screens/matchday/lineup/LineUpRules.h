#pragma once

// What the line-up screen demands of a coach, and which rows he may pick meanwhile.

#include <optional>

#include "model/match/TeamMatch.h"

enum class SubstitutionModeStatus {
    Standard,
    RedCard,  ///< A player who was sent off still stands on the pitch.
    NoKeeper,
    InjuredWithSubstitute,
    InjuredNoSubstitute,
    NoMoreSubstitutions,
};

/// A place in one of a side's lists.
struct LineUpPlace {
    PlayerList list = PlayerList::Selected;
    int index = 0;

    bool operator==(const LineUpPlace&) const = default;
};

SubstitutionModeStatus ComputeSubstitutionModeStatus(const TeamMatch& side, bool substituting);

/// The side may play on as it stands.
constexpr bool IsSettled(SubstitutionModeStatus status) {
    return status == SubstitutionModeStatus::Standard || status == SubstitutionModeStatus::NoMoreSubstitutions;
}

/// A picked player leaves the pitch at once, and nobody replaces him.
constexpr bool TakesPlayerOff(SubstitutionModeStatus status) {
    return status == SubstitutionModeStatus::RedCard || status == SubstitutionModeStatus::InjuredNoSubstitute;
}

/// Whether the place may be picked: on its own, or as the partner of the one picked `first`.
bool CanPick(const TeamMatch& side, SubstitutionModeStatus status, std::optional<LineUpPlace> first, LineUpPlace place);

/// The two places are the empty goal and a keeper off the pitch who may come on. Nobody takes the place of a player
/// who was sent off, so the keeper stays picked until the coach names the player who makes way for him.
bool PicksKeeperForGoal(const TeamMatch& side, LineUpPlace first, LineUpPlace second);

/// A keeper off the pitch could come on for someone and go straight into the empty goal.
bool MayBringKeeperOn(const TeamMatch& side);

/// A keeper has just come onto the pitch at this spot while the goal stands empty, and so goes on into it.
bool GoesInGoal(const TeamMatch& side, int spot);
