#pragma once

#include <vector>

struct DbTeam;

/// Turns the player's teams database into the world of a new career. Every confederation, country and region comes
/// along, since players are born anywhere; clubs come only from the chosen countries.
namespace LoadDBAndConvert {

/// Replaces whatever the running world holds. The indexes are those of the countries database.
void ConvertDBTeamsIntoTeams(const std::vector<int>& countryIndexes);

/// The club can take part in a career, and its country has been chosen.
bool TeamIsValid(DbTeam& team, const std::vector<int>& countryIndexes);

}  // namespace LoadDBAndConvert
