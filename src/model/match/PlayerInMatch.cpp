// What a player is worth on the pitch.

#include <array>

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Numbers.h"
#include "services/util/Random.h"

namespace {

/// The share of his skill that a player (row: his own position) brings to a spot (column: its position).
constexpr std::array<std::array<float, NUM_PLAYER_POSITIONS>, NUM_PLAYER_POSITIONS> positionStrengthMatrix{{
    {1.00F, 0.60F, 0.70F, 0.60F, 0.60F, 0.60F, 0.60F, 0.60F, 0.55F, 0.55F, 0.55F},  // Keeper
    {0.60F, 1.00F, 0.94F, 0.97F, 0.91F, 0.94F, 0.82F, 0.91F, 0.85F, 0.79F, 0.73F},  // LeftBack
    {0.70F, 0.94F, 1.00F, 0.94F, 0.94F, 0.79F, 0.88F, 0.79F, 0.76F, 0.76F, 0.76F},  // Stopper
    {0.60F, 0.97F, 0.94F, 1.00F, 0.91F, 0.91F, 0.82F, 0.94F, 0.79F, 0.85F, 0.73F},  // RightBack
    {0.65F, 0.91F, 0.94F, 0.91F, 1.00F, 0.82F, 0.94F, 0.82F, 0.82F, 0.82F, 0.82F},  // Sweeper
    {0.55F, 0.88F, 0.76F, 0.82F, 0.82F, 1.00F, 0.94F, 0.97F, 0.94F, 0.91F, 0.88F},  // LeftMidfield
    {0.55F, 0.76F, 0.82F, 0.76F, 0.94F, 0.94F, 1.00F, 0.94F, 0.88F, 0.88F, 0.91F},  // Midfield
    {0.55F, 0.82F, 0.76F, 0.88F, 0.82F, 0.97F, 0.94F, 1.00F, 0.91F, 0.94F, 0.88F},  // RightMidfield
    {0.55F, 0.82F, 0.73F, 0.76F, 0.73F, 0.94F, 0.82F, 0.91F, 1.00F, 0.97F, 0.94F},  // LeftWing
    {0.55F, 0.76F, 0.73F, 0.82F, 0.73F, 0.91F, 0.82F, 0.94F, 0.97F, 1.00F, 0.94F},  // RightWing
    {0.55F, 0.73F, 0.85F, 0.73F, 0.76F, 0.79F, 0.79F, 0.79F, 0.94F, 0.94F, 1.00F},  // Striker
}};

// A kick's placement is drawn below the taker's aim plus a base; the lowest values miss the goal.
constexpr int PLACEMENT_BASE = 20;
// Both limits are exclusive and tested in rising order: placements 0 to 2 go over, 3 to 5 go wide,
// and 6 or more are on target. With an aim of 10 the draw has 30 values, so 6 in 30 miss; with an
// aim of 40 it is 6 in 60.
constexpr int PLACEMENT_BELOW_BAR = 3;
constexpr int PLACEMENT_ON_TARGET = 6;
// Applies only to a placement of 0: one such kick in twenty hits the post, and the others go over
// the bar.
constexpr int ODDS_OF_POST = 20;  ///< Among the very worst kicks.

}  // namespace

// The two bonuses add up, so a star playing in his own country gets both. A player without a team
// gets no bonus for nationality.
int Player::GetGameSkill() const {
    const bool inOwnCountry = MyTeam() != nullptr && country == MyTeam()->country;
    return skill + (inOwnCountry ? PLAYER_SKILL_NATIONALITY_INCREASE : 0) + (isStar ? PLAYER_SKILL_STAR_INCREASE : 0);
}

int Player::GetGameSpotSkill(PlayerPosition formationPosition) const {
    return GetGameSpotSkill(formationPosition, GetGameSkill());
}

// A striker with a game skill of 80 is worth 0.94 * 80 = 75.2, so 75, on the left wing. The table
// is not symmetric: a left back keeps 0.94 in left midfield, but a left midfielder only 0.88 at
// left back. Both position enums must follow the order of its rows and columns.
int Player::GetGameSpotSkill(PlayerPosition formationPosition, int gameSkill) const {
    return RoundToInt(positionStrengthMatrix[EnumIndex(Position())][EnumIndex(formationPosition)] * Single(gameSkill));
}

// Squaring widens the gap between players: a behaviour of 4 weighs 16, four times as much as a
// behaviour of 2. The default gives everyone the same weight.
int Player::GetSelectionWeight(int criteria) const {
    switch (static_cast<PlayerWeightCriteria>(criteria)) {
        case PlayerWeightCriteria::Goal:
            return GoalSkill();
        case PlayerWeightCriteria::Card:
            return static_cast<int>(behaviour) * static_cast<int>(behaviour);
        case PlayerWeightCriteria::Injury:
            return sickness * sickness;
        default:
            return 1;
    }
}

// Placement is judged before the duel with the keeper, so his skill matters only for kicks on
// target. The taker draws from half his goal skill, the keeper from his full skill in goal;
// without a keeper that skill counts as 0.
MatchEventType Player::ShootPenalty(const Player* keeper, bool inMatchPenalty) const {
    const int shot = Util::GetRandomInt(GoalSkill() / 2);
    const int save = Util::GetRandomInt(keeper != nullptr ? keeper->GetGameSpotSkill(PlayerPosition::Keeper) : 0);
    const int placement = Util::GetRandomInt(aim + PLACEMENT_BASE);
    if (placement == 0 && Util::GetRandomInt(ODDS_OF_POST) == 0) {
        return MatchEventType::PenaltyPost;
    }
    if (placement < PLACEMENT_BELOW_BAR) {
        return MatchEventType::PenaltyOver;
    }
    if (placement < PLACEMENT_ON_TARGET) {
        return MatchEventType::PenaltySide;
    }
    // A tie goes to the taker: a shot of 30 beats a save of 30 and is stopped by 31.
    if (shot < save) {
        return MatchEventType::PenaltyDefended;
    }
    return inMatchPenalty ? MatchEventType::PenaltyGoalInMatch : MatchEventType::PenaltyGoalShootout;
}
