/*
 * Turns comma-separated tables into linked records of confederations, federations, countries and
 * regions. DataLines first cuts a table into trimmed fields and drops the header and short lines,
 * so the loaders can index fields without checks. Parents are loaded before children, because each
 * child is attached to its parent by code, and one without a parent is logged and left out. The
 * confederations must therefore be complete before LoadCountries runs, which writes country
 * positions into them.
 */
#include "model/database/GeographyLoaders.h"

#include <map>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LookUps.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace {

const std::string COUNTRY_AND_REGIONS_FLAGS_PATH = "Flags";
const std::string OTHER_REGION_NAME = "...";

using Line = std::vector<std::string>;

struct TableFormat {
    std::string_view name;
    std::size_t headerFields;  ///< At least; likewise the next.
    std::size_t lineFields;
};

constexpr TableFormat CONFEDERATIONS{"confederations", 2, 2};
constexpr TableFormat REGIONAL_FEDERATIONS{"regionalFederations", 3, 3};
constexpr TableFormat COUNTRIES{"countries", 5, 8};
constexpr TableFormat REGIONS{"regions", 4, 4};

// Lines are checked only for their number of fields, not for what these hold. With a failed header
// the whole table counts as empty, and the loaders then return a database whose `saved` is false.
std::vector<Line> DataLines(std::string_view table, const TableFormat& format) {
    std::vector<Line> lines;
    for (const std::string& text : Text::Split(table, '\n')) {
        // emplace_back returns the line as stored in `lines`, so the trimming changes the stored
        // fields and not a copy.
        for (std::string& field : lines.emplace_back(Text::Split(text, ','))) {
            field = Text::Trim(field);
        }
    }
    // A missing resource arrives here as empty text, which fails whether Split makes no line of it
    // or one line with a single field, as each table asks for at least two.
    if (lines.empty() || lines.front().size() < format.headerFields) {
        Log::Error("ERROR: Something is wrong with the {}.csv file", format.name);
        return {};
    }
    lines.erase(lines.begin());
    // Later code reads fields by fixed position, up to line[7] for a country, so a shorter line
    // must not get through. This also drops a blank line at the end of the table.
    std::erase_if(lines, [&](const Line& line) { return line.size() < format.lineFields; });
    return lines;
}

std::string_view BuiltInTable(const std::string& name) {
    return Resources::Read("Database/" + name + ".csv").value_or("");
}

std::string DefaultFlag(const std::string& name) {
    return "Art/Default flags/" + name + ".png";
}

class FlagIndex {
public:
    explicit FlagIndex(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            // "Flag AA_BB.png" loses its extension and splits into "Flag" and "AA_BB", then into
            // the codes AA and BB. "Flag AA.png" gives AA with an empty region code, which is the
            // key of the country's own flag.
            const std::vector<std::string> words = Text::Split(file.substr(0, file.rfind('.')), ' ');
            if (words.size() < 2 || words[1].empty()) {
                Log::Warning("The flag '{}' names no country", file);
                continue;
            }
            const std::vector<std::string> codes = Text::Split(words[1], '_');
            // emplace keeps the entry that is already there, so of two files with the same codes
            // the first in the list wins.
            allFlags.emplace(std::pair(codes[0], codes.size() == 2 ? codes[1] : ""),
                             COUNTRY_AND_REGIONS_FLAGS_PATH + "/" + file);
        }
    }

    // An empty region code asks for the flag of the country itself. The result is empty when there
    // is no such file.
    std::string FindFlag(const std::string& countryCode, const std::string& regionCode) const {
        const auto entry = allFlags.find({countryCode, regionCode});
        return entry == allFlags.end() ? std::string() : entry->second;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> allFlags;
};

DbRegion MakeRegion(std::string code, std::string fullName, std::string championshipName) {
    DbRegion region;
    region.code = std::move(code);
    region.fullName = std::move(fullName);
    region.championshipName = std::move(championshipName);
    return region;
}

// Needs a line of at least eight fields, as DataLines leaves them. A switch is on only when its
// field is exactly "1"; anything else, "true" included, turns it off.
DbCountry MakeCountry(const Line& line) {
    DbCountry country;
    country.code = line[0];
    country.regionLabel = line[2];
    country.canSearchByRegion = line[3] == "1";
    country.packagesByRegion = line[4] == "1";
    country.playRegional = line[5] == "1";
    country.confederationCode = line[6];
    country.regionalFederationCode = line[7];
    if (country.canSearchByRegion) {
        // Added before any region of the table, so this entry has index 0 in each country that can
        // be searched by region.
        country.regions.push_back(
            MakeRegion(std::string(LoadAndSavingTeams::OTHER_REGION_CODE), OTHER_REGION_NAME, OTHER_REGION_NAME));
    }
    return country;
}

/// False when the country's confederation or regional federation is unknown.
bool Enrol(const DbCountry& country, int countryIndex, DbConfederations& confederations) {
    const int confederationIndex = confederations.FindConfederationIndex(country.confederationCode);
    const int federationIndex =
        confederations.FindRegionalFederationIndex(confederationIndex, country.regionalFederationCode);
    // Checked before anything is entered, so a refused country leaves no trace in either body.
    if (federationIndex < 0) {
        return false;
    }
    // Both lists grow together, so the same position in each speaks of the same country.
    const auto join = [&](DbFootballBody& body) {
        body.countryIndexes.push_back(countryIndex);
        body.countryCodes.push_back(country.code);
    };
    DbConfederation& confederation = confederations.allConfederations[confederationIndex];
    join(confederation);
    join(confederation.regionalFederations[federationIndex]);
    return true;
}

}  // namespace

LoadConfederations LoadConfederations::BuiltIn() {
    return {BuiltInTable("Confederations"), BuiltInTable("RegionalFederations")};
}

DbConfederations LoadConfederations::LoadEverything() const {
    DbConfederations confederations;
    confederations.version = Application::Version();
    confederations.defaultConfederationFlag = DefaultFlag("Confederation");
    confederations.defaultFederationFlag = DefaultFlag("Federation");
    std::vector<DbConfederation>& all = confederations.allConfederations;

    for (const Line& line : DataLines(confederationsCSV, CONFEDERATIONS)) {
        DbConfederation& confederation = all.emplace_back();
        confederation.code = line[0];
        confederation.name = line[1];
    }
    for (const Line& line : DataLines(regionalFederationsCSV, REGIONAL_FEDERATIONS)) {
        // Looks among the confederations added by the loop above, which is why that table has to
        // be read first.
        const int index = FindIndexByCode(all, line[0]);
        if (index < 0) {
            Log::Warning("ERROR -> DIDNT FIND CONFEDERATION: {}. REGIONAL FEDERATION IGNORED...", line[0]);
            continue;
        }
        DbRegionalFederation& federation = all[index].regionalFederations.emplace_back();
        federation.code = line[1];
        federation.name = line[2];
    }
    confederations.saved = !all.empty();
    return confederations;
}

LoadCountries LoadCountries::BuiltIn() {
    return {BuiltInTable("Countries"), BuiltInTable("Regions"), Resources::List(COUNTRY_AND_REGIONS_FLAGS_PATH)};
}

// Expects confederations that were freshly loaded: a second run on the same ones would enter each
// country in them twice.
DbCountries LoadCountries::LoadEverything(DbConfederations& confederations) const {
    DbCountries countries;
    countries.version = Application::Version();
    countries.defaultCountryFlag = DefaultFlag("Country");
    countries.defaultRegionFlag = DefaultFlag("Region");
    std::vector<DbCountry>& all = countries.allCountries;
    const FlagIndex flags(flagFiles);

    for (const Line& line : DataLines(countriesCSV, COUNTRIES)) {
        DbCountry country = MakeCountry(line);
        // The size is the index that the country gets when it is pushed below. A refused country
        // takes no place: if two are in and the third is refused, the next one still gets index 2.
        if (!Enrol(country, static_cast<int>(all.size()), confederations)) {
            Log::Warning("ERROR -> DIDNT FIND FEDERATION: {} {}. COUNTRY {} IGNORED...", country.confederationCode,
                         country.regionalFederationCode, country.code);
            continue;
        }
        country.flag = flags.FindFlag(country.code, "");
        all.push_back(std::move(country));
    }
    for (const Line& line : DataLines(regionsCSV, REGIONS)) {
        // Regions of a country that was refused above end here too, each with its own warning.
        const int index = countries.FindCountryIndex(line[0]);
        if (index < 0) {
            Log::Warning("ERROR -> DIDNT FIND COUNTRY: {}. REGION IGNORED...", line[0]);
            continue;
        }
        all[index].regions.emplace_back(MakeRegion(line[1], line[2], line[3])).flag = flags.FindFlag(line[0], line[1]);
    }
    countries.saved = !all.empty();
    return countries;
}
