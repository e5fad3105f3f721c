#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/database/DbTeams.h"

/// A few countries of the built-in world with the first clubs of each, read in a fraction of the time the whole takes.
/// No codes at all take every country.
///
///     LoadAndSavingTeams store(services.application.folders.data, SmallWorld({"ENG", "BRA"}, 16));
DbTeams SmallWorld(const std::vector<std::string>& countryCodes = {"ENG", "ESP", "BRA", "ARG"},
                   int clubsPerCountry = 16);
/// The first clubs of each of these countries, as many as each is given.
DbTeams UnevenWorld(const std::map<std::string, int>& clubsByCountry);

/// The indexes of the countries in which the running store has clubs, as a new game takes them.
std::vector<int> CountriesWithClubs();
