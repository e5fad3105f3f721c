/*
 * Builds one JSON object, with a header followed by a record for each club, and writes it in a
 * single step. The sets of codes fill while the records are made, so the header can be written
 * only after the loop. Keys keep the order in which they are added, because the JSON type is the
 * ordered one. The same edition supplies the version of each club and of the whole file.
 */
#include "TeamsFile.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "Colours.h"

namespace {

using Json = nlohmann::ordered_json;

// The edition of the world. After an update the game offers a club only when its edition is newer than the
// player's, so move this date on whenever a release changes the clubs.
constexpr int EDITION_YEAR = 2026;
constexpr int EDITION_MONTH = 12;
constexpr int EDITION_DAY = 29;

std::string TeamVersion() {
    // Padding turns month 3 into 03, so versions have equal length and sort as text in the order
    // of their dates.
    return fmt::format("{}{:02}{:02}000000", EDITION_YEAR, EDITION_MONTH, EDITION_DAY);
}

// A byte of 185 gives 725.49, is rounded to 725 and written as 0.725; times 255 that is 184.9,
// which rounds back to 185.
Json ColourJson(const std::string& name) {
    // Three decimals still give back the exact byte.
    const auto channel = [](int byte) { return std::round(byte * 1000.0 / 255) / 1000; };
    const QColor colour = ColourNamed(name);
    return {{"r", channel(colour.red())}, {"g", channel(colour.green())}, {"b", channel(colour.blue())}, {"a", 1}};
}

Json PlayersJson(const std::vector<PlayerEntry>& players) {
    // Starting from an array makes a club without players come out as [] and not as null.
    Json squad = Json::array();
    for (const PlayerEntry& player : players) {
        squad.push_back({{"name", player.name},
                         {"isStar", player.isStar},
                         {"position", player.position},
                         {"behaviour", player.behaviour},
                         {"countryCode", player.countryCode}});
    }
    return squad;
}

/// The game lists an entry for "other regions" before a country's own.
long RegionIndex(const CountryEntry& country, const std::string& code) {
    const auto found = std::ranges::find(country.regions, code, &RegionEntry::code);
    // A country's first region gets 1, since 0 belongs to the entry for other regions; an unlisted
    // code gets -1.
    return found == country.regions.end() ? -1 : found - country.regions.begin() + 1;
}

Json ClubJson(const ClubEntry& club, const Geography& geography) {
    // Has to stay a reference into geography: countryIndex is the distance from the first country
    // to this one, which a copy would make meaningless.
    const CountryEntry& country = CountryWithCode(geography, club.countryCode);
    return {{"shortName", club.names.shortName},
            {"teamVersion", TeamVersion()},
            {"longName", club.names.longName},
            {"teamID", club.id},
            {"previousTeamIDs", Json::array()},
            {"countryCode", club.countryCode},
            {"countryIndex", &country - geography.data()},
            {"regionCode", club.regionCode},
            {"regionIndex", RegionIndex(country, club.regionCode)},
            {"level", club.level},
            {"coach", club.coach},
            {"textColor", ColourJson(club.kit.textColour)},
            {"backColor", ColourJson(club.kit.backColour)},
            {"savedLogoBytes", Json::array()},
            {"usesStandardShirt", club.kit.pattern.empty()},
            {"players", PlayersJson(club.players)},
            {"wasEdited", false},
            {"isTeamValid", true}};
}

std::string CodeList(std::set<std::string> codes) {
    // An empty code sorts first and would put a comma at the start of the list.
    codes.erase("");
    return fmt::format("{}", fmt::join(codes, ","));
}

}  // namespace

void WriteTeamsFile(const std::vector<ClubEntry>& clubs, const Geography& geography,
                    const std::filesystem::path& path) {
    std::set<std::string> confederations;
    std::set<std::string> countries;
    std::set<std::string> regions;
    Json records = Json::array();
    for (const ClubEntry& club : clubs) {
        confederations.insert(CountryWithCode(geography, club.countryCode).confederation);
        countries.insert(club.countryCode);
        regions.insert(club.regionCode);
        records.push_back(ClubJson(club, geography));
    }
    Json file{{"confederationCodes", CodeList(confederations)},
              {"countryCodes", CodeList(countries)},
              {"regionCodes", CodeList(regions)},
              {"teamsCount", clubs.size()},
              {"mostRecentTeamVersion", TeamVersion()},
              {"fileName", "Teams"},
              {"fileTitle", "Zubafon"},
              {"fileDescription", ""},
              {"databaseVersion", "QK71.2"},
              {"fileFormat", "qk71"},
              {"fileAuthor", "Zubafon"},
              {"fileEmail", ""},
              {"fileWebsite", ""},
              {"dateYear", EDITION_YEAR},
              {"dateMonth", EDITION_MONTH},
              {"dateDay", EDITION_DAY},
              {"dateHour", 0},
              {"dateMinute", 0},
              {"dateSecond", 0},
              {"saved", true},
              {"appVersion", APP_VERSION},
              {"isFullyUpdated", true}};
    file["AllTeams"] = std::move(records);
    // dump() throws on text that is not valid UTF-8. That happens before WriteFile opens the path,
    // so an earlier file stays as it was.
    WriteFile(path, file.dump());
}
