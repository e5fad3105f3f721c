// The invented part of the world: the clubs of the countries in leagues.csv, each with its coach, colours and squad.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Geography.h"
#include "Namer.h"
#include "Squad.h"

/// What a club wears, by the names of colours.txt and shapes.txt.
struct Kit {
    std::string backColour;
    std::string textColour;
    std::string pattern;  ///< Empty for the standard shirt.

    std::string ShirtName() const { return pattern + "-" + backColour + "-" + textColour; }
};

struct ClubEntry {
    std::string id;
    ClubNames names;
    std::string countryCode;
    std::string regionCode;
    int level = 0;
    std::string coach;
    Kit kit;
    std::vector<PlayerEntry> players;
};

/// Country by country, the strongest first. A total scales every country's number of clubs to reach it.
std::vector<ClubEntry> InventClubs(const Geography& geography, std::optional<int> total = {});
