#pragma once

// The vocabulary of a match. Save files store the values, so their order is fixed.

enum class MatchEventType {
    DisallowedGoal,
    Goal,
    RedCard,
    YellowCard,
    SecondYellowCard,
    Injury,
    PenaltyGoalInMatch,
    PenaltyGoalShootout,
    PenaltyDefended,
    PenaltySide,
    PenaltyOver,
    PenaltyPost,
    PenaltyPlayer,  ///< Announces a shoot-out taker, and then turns into the result of his kick.
    PlayerOut,
    PlayerIn,
};

enum class MatchCupRoundWinner { None, Home, Away };

enum class PenaltyShootoutStatus { None, Shooting, Won, Lost };

/// Which of a side's lists an index refers to: the eleven spots, the bench, those left out, the shoot-out takers.
enum class PlayerList { Selected, Substitute, Unused, Penalty };

/// What weighs a player in a random draw.
enum class PlayerWeightCriteria { None, Goal, Card, Injury };
