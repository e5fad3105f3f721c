// The names of countries in English, Spanish and Portuguese. They come from the iso-codes package, except where
// country-names.csv has a shorter, everyday one.
#pragma once

#include <array>
#include <map>
#include <string>

class CountryNames {
public:
    CountryNames();

    std::array<std::string, 3> Of(const std::string& code, const std::string& isoCode) const;

private:
    std::map<std::string, std::array<std::string, 3>> byCode;
    std::map<std::string, std::array<std::string, 3>> byIsoCode;
};
