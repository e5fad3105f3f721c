#pragma once

// What the team card, the two forms and the chooser share: the database they work on and how a place is shown.

#include <string>

#include "model/database/LoadAndSavingTeams.h"
#include "ui/UiValue.h"

namespace Cards {

inline LoadAndSavingTeams& Store() {
    return *LoadAndSavingTeams::instance;
}

/// Opaque white: flags and logos drawn as they are.
inline constexpr Color UNTINTED{1, 1, 1, 1};

/// `flag`, `name`, and `chosen`, which is false when the player still has to choose a country.
Row CountryButton(int countryIndex);
/// The same for a region of the country; `shown` is false when the country has no regions. Without a chosen region
/// it reads "...", like the entry under which the country lists its clubs without one.
Row RegionButton(int countryIndex, int regionIndex);

}  // namespace Cards
