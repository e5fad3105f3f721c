#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What confederations and regional federations have in common: a name and member countries.
struct DbFootballBody {
    std::string code;
    std::string name;
    std::string flag;                 ///< Name of the resource; empty when it has none.
    std::vector<int> countryIndexes;  ///< In the countries database.
    std::vector<std::string> countryCodes;
};

struct DbRegionalFederation : DbFootballBody {
    /// Its own flag, else the default one.
    std::string Flag() const;
};

struct DbConfederation : DbFootballBody {
    std::vector<DbRegionalFederation> regionalFederations;

    /// Its own flag, else the default one.
    std::string Flag() const;
};

/// The continental football bodies with the regional federations inside them. An unknown code gives -1 or no picture.
struct DbConfederations {
    bool saved = false;  ///< Marks the database as complete.
    std::string version;
    std::vector<DbConfederation> allConfederations;
    std::string defaultConfederationFlag;
    std::string defaultFederationFlag;

    int FindConfederationIndex(std::string_view confederationCode) const;
    int FindRegionalFederationIndex(int confederationIndex, std::string_view regionalFederationCode) const;

    std::string FindFlagByConfederationCode(std::string_view code) const;
    /// The default flag when an index is out of range.
    std::string GetRegionalFederationFlag(int confederationIndex, int regionalFederationIndex) const;
    std::string FindFlagByRegionalFederationCode(int confederationIndex, std::string_view regionalFederationCode) const;
};
