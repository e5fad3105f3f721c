/*
 * Turns country and region indexes into the rows that the place buttons show, with a substitute
 * text when an index leads to no entry.
 */
#include "editor/cards/CardParts.h"

#include "services/LanguageController.h"

namespace Cards {

Row CountryButton(int countryIndex) {
    const DbCountry* country = Store().countries.CountryAt(countryIndex);
    return {{"flag", Store().countries.GetCountryFlag(countryIndex)},
            {"name", country ? country->Name() : Translate("EDITOR_SELECT_COUNTRY_BUTTON")},
            {"chosen", country != nullptr}};
}

Row RegionButton(int countryIndex, int regionIndex) {
    const DbCountry* country = Store().countries.CountryAt(countryIndex);
    const DbRegion* region = Store().countries.RegionAt(countryIndex, regionIndex);
    // A missing country hides the button, as does one without regions; `country` is tested first
    // because it may be null.
    return {{"flag", Store().countries.GetRegionFlag(countryIndex, regionIndex)},
            {"name", region ? region->fullName : "..."},
            {"shown", country && !country->regions.empty()}};
}

}  // namespace Cards
