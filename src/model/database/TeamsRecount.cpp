/*
 * Walks the clubs in slices, redoing each validity flag and counting clubs by country and region
 * in tallies of its own. Those tallies are sized once, in the constructor, and reached by the
 * indexes the clubs carry, so the countries and regions must stay as they are until the end. The
 * totals are written out only after the last club.
 */
#include "model/database/TeamsRecount.h"

#include <algorithm>

#include "model/database/DbTeams.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Log.h"

void TeamsRecount::Tally::Add(bool isValid) {
    ++teams;
    valid += isValid ? 1 : 0;
}

void TeamsRecount::Tally::PutInto(DbArea& area) const {
    area.numberOfTeams = teams;
    area.numberOfTeamsValid = valid;
    // An area without clubs has no invalid ones: 0 < 0 is false.
    area.hasInvalidTeams = valid < teams;
}

TeamsRecount::TeamsRecount(DbTeams& database, DbCountries& countries)
    : database(database), countries(countries), countryTallies(countries.allCountries.size()) {
    for (const DbCountry& country : countries.allCountries) {
        regionTallies.emplace_back(country.regions.size());
    }
}

TeamsRecount::~TeamsRecount() {
    while (Step()) {
    }
}

bool TeamsRecount::Step() {
    std::vector<DbTeam>& clubs = database.AllTeams;
    for (std::size_t looked = 0; next < clubs.size() && looked < CLUBS_A_STEP; ++next) {
        DbTeam& team = clubs[next];
        // A club with three former IDs counts as four, so the last club of a step may overshoot
        // the limit.
        looked += 1 + team.previousTeamIDs.size();
        LoadAndSavingTeams::RedoValidTeamFlag(team);
        logoBytes += team.savedLogoBytes.size();
        const bool isValid = team.isTeamValid;
        // Such a club has had its flag redone and its logo bytes counted, but enters no tally.
        if (team.CountryIndex() < 0) {
            Log::Error("The club '{}' is of the unknown country '{}'", team.shortName, team.countryCode);
            continue;
        }
        countryTallies[team.CountryIndex()].Add(isValid);
        if (team.RegionIndex() >= 0) {
            regionTallies[team.CountryIndex()][team.RegionIndex()].Add(isValid);
        }
    }
    if (next < clubs.size()) {
        return true;
    }
    // Calls after the end, such as the destructor's, must not write the counters again.
    if (!isDone) {
        database.logoBytes = logoBytes;
        for (std::size_t c = 0; c < countryTallies.size(); ++c) {
            DbCountry& country = countries.allCountries[c];
            countryTallies[c].PutInto(country);
            for (std::size_t r = 0; r < regionTallies[c].size(); ++r) {
                regionTallies[c][r].PutInto(country.regions[r]);
            }
        }
        isDone = true;
    }
    return false;
}

float TeamsRecount::PercentDone() const {
    const std::size_t clubs = database.AllTeams.size();
    return isDone || clubs == 0 ? 100 : 100.F * static_cast<float>(next) / static_cast<float>(clubs);
}
