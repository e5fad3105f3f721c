#include "editor/teams/RegionTexts.h"

#include <array>

#include "model/database/DbCountries.h"
#include "services/LanguageController.h"

namespace {

struct Word {
    std::string_view key;     ///< The word's own text key.
    std::string_view suffix;  ///< What follows the key of a text in the form for that word.
};

constexpr std::array WORDS{Word{"REGION", ""}, Word{"REGION_STATE", "_STATE"}, Word{"REGION_DISTRICT", "_DISTRICT"}};

const Word& WordOf(const DbCountry* country) {
    for (const Word& word : WORDS) {
        if (country && country->regionLabel == word.key) {
            return word;
        }
    }
    return WORDS.front();
}

}  // namespace

std::string_view RegionTexts::WordKey(const DbCountry* country) {
    return WordOf(country).key;
}

std::string RegionTexts::Text(std::string_view key, const DbCountry* country) {
    return Translate(std::string(key) + std::string(WordOf(country).suffix));
}
