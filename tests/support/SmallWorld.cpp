/*
 * Cuts the built-in team database down to a few clubs before it is parsed. FirstClubs walks the
 * JSON text club by club, keeps those whose country still has places and closes the text again for
 * TeamFile::Read; the two world functions differ in how they fill the table of places.
 * CountriesWithClubs reads the running store instead, so that must exist.
 */
#include "support/SmallWorld.h"

#include <cstring>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Resources.h"

namespace {

constexpr std::string_view CLUB_START = R"({"shortName":)";
constexpr std::string_view COUNTRY_START = R"("countryCode":")";

/// Where the next club begins, or the end of the text. The sanitizers slow memmem down far less than `find`.
std::size_t NextClub(std::string_view json, std::size_t from) {
    constexpr std::size_t STRETCH = 4096;
    for (; from < json.size(); from += STRETCH) {
        // The part reaches one marker's length into the next stretch, so a marker across the
        // border is still found.
        const std::string_view part = json.substr(from, STRETCH + CLUB_START.size());
        if (const void* found = memmem(part.data(), part.size(), CLUB_START.data(), CLUB_START.size())) {
            return static_cast<const char*>(found) - json.data();
        }
    }
    return json.size();
}

std::string CountryOf(std::string_view club) {
    // The club must contain the country key: `"countryCode":"ENG"` gives ENG.
    club.remove_prefix(club.find(COUNTRY_START) + COUNTRY_START.size());
    return std::string(club.substr(0, club.find('"')));
}

/// `otherPlaces` is for each country that is not in the map.
DbTeams FirstClubs(std::map<std::string, int> placesLeft, int otherPlaces) {
    std::string_view json = Resources::Read("Database/Teams.json").value();
    json = json.substr(0, json.rfind(']') + 1);

    // The unwanted clubs are cut out of the text, which spares parsing them.
    std::size_t start = NextClub(json, 0);
    std::string cut(json.substr(0, start));
    const char* separator = "";
    while (start < json.size()) {
        const std::size_t end = NextClub(json, start + 1);
        // Leaves out the last character, which is the comma before the next club or, for the last
        // club, the `]` at which the text was cut.
        const std::string_view club = json.substr(start, end - start - 1);
        // With 2 places the count reads 2, 1, 0 for three clubs, so the third is dropped. A
        // country not yet in the map starts with `otherPlaces`.
        if (placesLeft.try_emplace(CountryOf(club), otherPlaces).first->second-- > 0) {
            cut.append(std::exchange(separator, ",")).append(club);
        }
        start = end;
    }
    return TeamFile::Read(cut + "]}");
}

}  // namespace

DbTeams SmallWorld(const std::vector<std::string>& countryCodes, int clubsPerCountry) {
    std::map<std::string, int> places;
    for (const std::string& code : countryCodes) {
        places[code] = clubsPerCountry;
    }
    return FirstClubs(std::move(places), countryCodes.empty() ? clubsPerCountry : 0);
}

DbTeams UnevenWorld(const std::map<std::string, int>& clubsByCountry) {
    return FirstClubs(clubsByCountry, 0);
}

std::vector<int> CountriesWithClubs() {
    std::vector<int> indexes;
    const std::vector<DbCountry>& countries = LoadAndSavingTeams::instance->countries.allCountries;
    for (int i = 0; i < std::ssize(countries); ++i) {
        if (countries[i].numberOfTeams > 0) {
            indexes.push_back(i);
        }
    }
    return indexes;
}
