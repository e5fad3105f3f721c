/*
 * Answers look-ups of countries and their regions by code or index, and builds the sorted country
 * list. Code look-ups yield an index that CountryAt and RegionAt turn into a record, or null. The
 * flag methods rest on these, so a failed search runs through as -1 and ends in a default flag.
 */
#include "model/database/DbCountries.h"

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LookUps.h"
#include "platform/Text.h"
#include "services/LanguageController.h"

std::string DbRegion::Flag() const {
    return FlagOr(flag, LoadAndSavingTeams::instance->countries.defaultRegionFlag);
}

std::string DbCountry::Name() const {
    // The name is looked up at each call, so code "XX" asks for the text "NAC_XX".
    return LanguageController::Get_Translation("NAC_" + code);
}

std::string DbCountry::Flag() const {
    return FlagOr(flag, LoadAndSavingTeams::instance->countries.defaultCountryFlag);
}

int DbCountries::FindCountryIndex(std::string_view countryCode) const {
    return FindIndexByCode(allCountries, countryCode);
}

int DbCountries::FindRegionIndex(int countryIndex, std::string_view regionCode) const {
    const DbCountry* country = CountryAt(countryIndex);
    return country ? FindIndexByCode(country->regions, regionCode) : -1;
}

const DbCountry* DbCountries::CountryAt(int countryIndex) const {
    return RecordAt(allCountries, countryIndex);
}

const DbRegion* DbCountries::RegionAt(int countryIndex, int regionIndex) const {
    const DbCountry* country = CountryAt(countryIndex);
    return country ? RecordAt(country->regions, regionIndex) : nullptr;
}

std::vector<DbCountries::SortedCountry> DbCountries::GetCountriesSorted(bool countriesWithZeroTeams) const {
    std::vector<SortedCountry> sorted;
    for (int i = 0; i < std::ssize(allCountries); ++i) {
        const DbCountry& country = allCountries[i];
        if (countriesWithZeroTeams || country.numberOfTeams > 0) {
            // The entry points into allCountries and is good only while that vector stays
            // unchanged. The index is the place there, not in the sorted list.
            sorted.push_back({&country, i, country.code, country.Name(), country.numberOfTeams});
        }
    }
    // Name() has been called once per country above, so comparisons need no translation. Equal
    // names keep database order.
    std::ranges::stable_sort(sorted, Text::Precedes, &SortedCountry::name);
    return sorted;
}

std::string DbCountries::GetCountryFlag(int countryIndex) const {
    const DbCountry* country = CountryAt(countryIndex);
    return country ? FlagOr(country->flag, defaultCountryFlag) : defaultCountryFlag;
}

std::string DbCountries::GetRegionFlag(int countryIndex, int regionIndex) const {
    const DbRegion* region = RegionAt(countryIndex, regionIndex);
    return region ? FlagOr(region->flag, defaultRegionFlag) : defaultRegionFlag;
}

std::string DbCountries::FindFlagByCountryCode(std::string_view countryCode) const {
    return GetCountryFlag(FindCountryIndex(countryCode));
}

std::string DbCountries::FindFlagByRegionCode(int countryIndex, std::string_view regionCode) const {
    // For an unknown country both calls get the same bad index, and the default region flag
    // results.
    return GetRegionFlag(countryIndex, FindRegionIndex(countryIndex, regionCode));
}
