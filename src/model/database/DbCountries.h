#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What countries and regions have in common: a code, a flag and a tally of their clubs. The tally describes the
/// teams database that the store counted last, and is never saved.
struct DbArea {
    std::string code;
    std::string flag;  ///< Name of the resource; empty when it has none.
    int numberOfTeams = 0;
    int numberOfTeamsValid = 0;
    bool hasInvalidTeams = false;
    bool preSelected = false;  ///< The next application update offers its new and changed clubs ready ticked.
};

/// A part of a country whose clubs are listed together and may play a championship of their own.
struct DbRegion : DbArea {
    std::string fullName;
    std::string championshipName;

    /// Its own flag, else the default one.
    std::string Flag() const;
};

struct DbCountry : DbArea {
    std::vector<DbRegion> regions;
    std::string regionLabel;         ///< Text key for what the country calls its regions.
    bool canSearchByRegion = false;  ///< Its clubs are listed by region.
    bool packagesByRegion = false;   ///< Its database packages are made per region.
    bool playRegional = false;       ///< It has regional championships, so its clubs need a region.
    std::string confederationCode;
    std::string regionalFederationCode;

    /// In the game's language.
    std::string Name() const;
    /// Its own flag, else the default one.
    std::string Flag() const;
    bool CanSearchByRegion() const { return canSearchByRegion && !regions.empty(); }
};

/// Every country of the world with its regions, whether it has clubs or not. Look-ups never fail: what is unknown
/// gives -1 or the default flag.
struct DbCountries {
    struct SortedCountry {
        const DbCountry* country;
        int index;
        std::string code;
        std::string name;
        int numberOfTeams;
    };

    bool saved = false;  ///< Marks the database as complete.
    std::string version;
    std::vector<DbCountry> allCountries;
    std::string defaultCountryFlag;
    std::string defaultRegionFlag;

    int FindCountryIndex(std::string_view countryCode) const;
    int FindRegionIndex(int countryIndex, std::string_view regionCode) const;
    /// Null when an index is out of range.
    const DbCountry* CountryAt(int countryIndex) const;
    const DbRegion* RegionAt(int countryIndex, int regionIndex) const;

    /// By translated name.
    std::vector<SortedCountry> GetCountriesSorted(bool countriesWithZeroTeams) const;

    std::string GetCountryFlag(int countryIndex) const;
    std::string GetRegionFlag(int countryIndex, int regionIndex) const;
    std::string FindFlagByCountryCode(std::string_view countryCode) const;
    std::string FindFlagByRegionCode(int countryIndex, std::string_view regionCode) const;
};
