#pragma once

#include <string>
#include <vector>

#include "platform/Routine.h"

/// The choices a player makes on the new-game screens.
struct CareerSetup {
    std::vector<std::string> humanCoaches;  ///< Their names. They get clubs of the last division of the first league.
    int teamsPerDivision = 8;               ///< In the national leagues and the super league.
    bool regionalLeagues = true;
    bool internationalLeagues = true;
    bool superLeague = false;
};

/// Does what those screens do, with every country that has clubs, up to the point where the season loop may start.
Routine SetUpCareer(CareerSetup setup);
