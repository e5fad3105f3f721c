/*
 * Joins the hand-kept tables into one sorted list of countries and writes that list out as the
 * game's tables. Each row of federations.csv names a list of countries.txt, whose members bring in
 * their names, region label and regions. Lookups that fail for a country's name stop the run with
 * an exception.
 */
#include "Geography.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CountryNames.h"
#include "Tables.h"

namespace {

// Regions keep the order of their rows. A country without rows gets an empty list, which
// WriteGeography reports as 0 in its three region columns.
std::vector<RegionEntry> RegionsOf(const std::string& countryCode, const std::vector<Words>& rows) {
    std::vector<RegionEntry> regions;
    for (const Words& row : rows) {
        if (row[0] == countryCode) {
            regions.push_back({.code = row[1], .name = row[2], .championship = row[3], .clubs = std::stoi(row[4])});
        }
    }
    return regions;
}

}  // namespace

Geography ReadGeography() {
    const Lists members = ReadLists("countries.txt");
    const Lists regionLabels = ReadLists("region-labels.txt");
    const auto regions = ReadRows("regions.csv", ';', 5);
    const auto federations = ReadRows("federations.csv", ',', 3);
    const CountryNames names;

    Geography geography;
    // The first row holds the headings. WriteGeography copies the table with them.
    for (auto federation = federations.begin() + 1; federation != federations.end(); ++federation) {
        for (const std::string& member : ListNamed(members, (*federation)[1])) {
            // A member is written "code/isoCode", or just "code" where there is no ISO code;
            // names.Of then depends on a row in country-names.csv.
            const Words codes = Split(member, '/');
            const std::string isoCode = codes.size() > 1 ? codes[1] : "";
            // The list's own name is the text key, so countries that share a label stand together
            // under it.
            const std::string label = ListHolding(regionLabels, codes[0]);
            geography.push_back({.code = codes[0],
                                 .isoCode = isoCode,
                                 .names = names.Of(codes[0], isoCode),
                                 .confederation = (*federation)[0],
                                 .federation = (*federation)[1],
                                 .regionLabel = label.empty() ? "REGION" : label,
                                 .regions = RegionsOf(codes[0], regions)});
        }
    }
    // Names compare as arrays, English first, with Spanish and Portuguese only breaking ties. The
    // comparison goes by bytes, so a name starting with an accented letter in UTF-8 comes after Z.
    std::ranges::sort(geography, {}, &CountryEntry::names);
    return geography;
}

// The result refers into the geography passed in, so it must not outlive that vector or a change
// to it.
const CountryEntry& CountryWithCode(const Geography& geography, const std::string& code) {
    const auto found = std::ranges::find(geography, code, &CountryEntry::code);
    if (found == geography.end()) {
        throw std::runtime_error("countries.txt does not list " + code);
    }
    return *found;
}

void WriteGeography(const Geography& geography, const std::filesystem::path& folder) {
    std::string countries =
        "code,name,region label,search by region,packages by region,regional championships,"
        "confederation,regional federation\n";
    std::string regions = "country,code,name,championship\n";
    std::string translations;
    for (const CountryEntry& country : geography) {
        const auto& [english, spanish, portuguese] = country.names;
        // Argument 3 fills three columns with the same 0 or 1. Fields are not quoted, so a comma
        // inside a value would shift the columns after it.
        countries += fmt::format("{0},{1},{2},{3:d},{3:d},{3:d},{4},{5}\n", country.code, english, country.regionLabel,
                                 !country.regions.empty(), country.confederation, country.federation);
        translations += fmt::format("NAC_{};{};{};{}\n", country.code, english, spanish, portuguese);
        for (const RegionEntry& region : country.regions) {
            regions += fmt::format("{},{},{},{}\n", country.code, region.code, region.name, region.championship);
        }
    }
    // The federation tables go out unchanged, so the federation names in Countries.csv, read from
    // the same rows, match them.
    WriteFile(folder / "Database/Confederations.csv", ReadFile(TablePath("confederations.csv")));
    WriteFile(folder / "Database/RegionalFederations.csv", ReadFile(TablePath("federations.csv")));
    WriteFile(folder / "Database/Countries.csv", countries);
    WriteFile(folder / "Database/Regions.csv", regions);
    WriteFile(folder / "translations/countries.csv", translations);
}
