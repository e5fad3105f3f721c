#pragma once

#include "ui/ZubView.h"

class Team;

/// The fifty players with the most goals of the whole career. A row opens the squad of the player's club.
class BestStrikersAllTimeView : public ZubView {
public:
    /// Squads open from the point of view of `baseTeam`. While nobody has scored, the screen says so and closes.
    void Initialize(Team* baseTeam);
};
