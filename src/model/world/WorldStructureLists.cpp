/*
 * Finds confederations, regional federations, countries and regions by code, and hands list-wide
 * steps such as flag loading on to each entry. The look-ups test the entries themselves, so no
 * index has to follow when a code changes. The full class headers are needed because the list
 * header only forward-declares what its lists hold.
 */
#include "model/world/WorldStructureLists.h"

#include "model/world/Confederation.h"
#include "model/world/Country.h"
#include "model/world/Region.h"
#include "model/world/RegionalFederation.h"

Confederation* ListOfConfederations::FindByCode(std::string_view confederationCode) const {
    return FindFirst([&](const Confederation* body) { return body->ConfederationCode() == confederationCode; });
}

void ListOfConfederations::LoadFlags(const DbConfederations& dbConfederations) {
    for (Confederation* confederation : items) {
        confederation->LoadFlag(dbConfederations);
        confederation->LoadRegionFlags(dbConfederations);
    }
}

// A body with the same code under another confederation is passed over. Confederations are
// compared by address, so pass the very object the bodies point at, not an equal copy.
RegionalFederation* ListOfRegionalFederations::FindByCode(const Confederation* confederation,
                                                          std::string_view regionalFederationCode) const {
    return FindFirst([&](const RegionalFederation* body) {
        return body->myConfederation == confederation && body->RegionalFederationCode() == regionalFederationCode;
    });
}

Country* ListOfCountries::FindCountryByCode(std::string_view countryCode) const {
    return FindFirst([&](const Country* country) { return country->CountryCode() == countryCode; });
}

void ListOfCountries::LoadFlags(const DbCountries& dbCountries) {
    for (Country* country : items) {
        country->LoadFlag(dbCountries);
        country->LoadRegionFlags(dbCountries);
    }
}

void ListOfCountries::Initialize() {
    // The member function is called on the object behind each pointer, so the list must hold no
    // null entry.
    std::ranges::for_each(items, &Country::Initialize);
}

void ListOfCountries::ComputeTargetSkills() {
    std::ranges::for_each(items, &Country::ComputeTargetSkills);
}

void ListOfCountries::SetTargetSkillsOutsideNationalLeagues() {
    std::ranges::for_each(items, &Country::SetTargetSkillsOutsideNationalLeagues);
}

Region* ListOfRegions::FindByCode(const Country* country, std::string_view regionCode) const {
    return FindFirst(
        [&](const Region* region) { return region->myCountry == country && region->regionCode == regionCode; });
}
