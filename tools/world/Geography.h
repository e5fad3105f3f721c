// The real part of the world: countries with their names in the game's languages, their federations and their regions.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct RegionEntry {
    std::string code;
    std::string name;
    std::string championship;
    int clubs = 0;  ///< Its share of the country's clubs.
};

struct CountryEntry {
    std::string code;
    std::string isoCode;               ///< Lower case; empty for a country that ISO 3166 does not list.
    std::array<std::string, 3> names;  ///< English, Spanish and Portuguese.
    std::string confederation;
    std::string federation;
    std::string regionLabel;  ///< Text key of what it calls a region.
    std::vector<RegionEntry> regions;
};

/// The countries, in the order of their English names.
using Geography = std::vector<CountryEntry>;

Geography ReadGeography();
const CountryEntry& CountryWithCode(const Geography& geography, const std::string& code);

/// Writes the four tables the game's loaders read, and the translations of the countries' names.
void WriteGeography(const Geography& geography, const std::filesystem::path& folder);
