#pragma once

#include <string>
#include <string_view>

struct DbCountry;

/// What a country calls its regions: a region, a state or a district. Spanish and Portuguese give these words other
/// genders, so every text that names one is written out for each word, under the key of the region's form and that
/// key with `_STATE` or `_DISTRICT` after it, and no article is put before a word put in from elsewhere.
namespace RegionTexts {

/// The text key of the word itself ("REGION", "REGION_STATE" or "REGION_DISTRICT"); a region for a word the game
/// does not know, or for no country.
std::string_view WordKey(const DbCountry* country);
/// The text of the key in the form for the country's word.
std::string Text(std::string_view key, const DbCountry* country);

}  // namespace RegionTexts
