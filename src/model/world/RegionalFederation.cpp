/*
 * Builds a regional federation, translates its name by code and orders it among the others.
 */
#include "model/world/RegionalFederation.h"

#include "model/world/Confederation.h"
#include "platform/Text.h"
#include "services/LanguageController.h"

RegionalFederation::RegionalFederation(Confederation* confederation, std::string code, std::string name,
                                       Picture flagImage)
    : myConfederation(confederation),
      flag(std::move(flagImage)),
      regionalFederationCode(std::move(code)),
      regionalFederationName(std::move(name)) {}

std::string RegionalFederation::GetName() const {
    return Translate("RegionalFederation_" + regionalFederationCode);
}

int RegionalFederation::CompareTo(const RegionalFederation& other) const {
    // Federations of one confederation stay together, and equal codes in different confederations
    // remain distinct. Both sides need myConfederation set.
    const int byConfederation = myConfederation->CompareTo(*other.myConfederation);
    return byConfederation != 0 ? byConfederation : Text::Compare(regionalFederationCode, other.regionalFederationCode);
}

void RegionalFederation::AddCountry(Country* country) {
    // Fills this list only; the country's link back is set by Country::SetMyRegionalFederation.
    myCountries.Add(country);
}
