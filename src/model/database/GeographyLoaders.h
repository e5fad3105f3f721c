#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/database/DbConfederations.h"
#include "model/database/DbCountries.h"

/// The loaders that make the confederations and countries databases from the game's comma-separated tables. A table
/// has a header line and no quoting. Lines that are too short are passed over, and so, with a warning, are those that
/// belong to something unknown.

struct LoadConfederations {
    std::string_view confederationsCSV;       ///< Code, name.
    std::string_view regionalFederationsCSV;  ///< Confederation code, code, name.

    static LoadConfederations BuiltIn();
    DbConfederations LoadEverything() const;
};

struct LoadCountries {
    /// Code, (unused), region label, search by region, packages by region, plays regional championships,
    /// confederation code, regional federation code.
    std::string_view countriesCSV;
    std::string_view regionsCSV;         ///< Country code, code, full name, championship name.
    std::vector<std::string> flagFiles;  ///< Named "Flag <country code>[_<region code>].png".

    static LoadCountries BuiltIn();
    /// Also enters each country in its confederation and its regional federation.
    DbCountries LoadEverything(DbConfederations& confederations) const;
};
