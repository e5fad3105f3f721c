// A club's players: 20 to 26 of them, enough at every position for any formation, with a few stars and foreigners.
#pragma once

#include <string>
#include <vector>

#include "Dice.h"
#include "Namer.h"

struct PlayerEntry {
    std::string name;
    bool isStar = false;
    int position = 0;   ///< As in team files: 0 for a keeper to 10 for a striker.
    int behaviour = 0;  ///< As in team files: 1 for the fairest to 6 for the roughest.
    std::string countryCode;
};

struct SquadPlan {
    std::string homeCountry;
    Words foreignCountries;
    int foreignPercent = 0;
    double standing = 0;  ///< 1 for the country's best club, 0 for its weakest.
};

std::vector<PlayerEntry> InventSquad(const SquadPlan& plan, Namer& namer, Dice& dice);
