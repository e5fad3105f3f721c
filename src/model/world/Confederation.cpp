/*
 * Ties a confederation to its regional federations and countries and fetches the flags by code. A
 * new regional federation goes to the world for keeping, while the list here holds a plain pointer
 * to it. LoadRegionFlags reaches only the federations already listed, so they have to be added
 * first.
 */
#include "model/world/Confederation.h"

#include "model/database/DbConfederations.h"
#include "model/world/RegionalFederation.h"
#include "model/world/World.h"
#include "platform/Text.h"
#include "services/LanguageController.h"

Confederation::Confederation(std::string code, std::string name, Picture flagImage)
    : flag(std::move(flagImage)), confederationCode(std::move(code)), confederationName(std::move(name)) {}

std::string Confederation::GetName() const {
    return Translate("CONFEDERATION_" + confederationCode);
}

int Confederation::CompareTo(const Confederation& other) const {
    return Text::Compare(confederationCode, other.confederationCode);
}

RegionalFederation* Confederation::AddRegionalFederation(std::unique_ptr<RegionalFederation> regionalFederation) {
    // The plain pointer is taken before the move, after which regionalFederation no longer holds
    // the object.
    myRegionalFederations.Add(regionalFederation.get());
    return World::instance->allRegionalFederations.Adopt(std::move(regionalFederation));
}

void Confederation::AddCountry(Country* country) {
    myCountries.Add(country);
}

void Confederation::LoadFlag(const DbConfederations& dbConfederations) {
    flag = {.resource = dbConfederations.FindFlagByConfederationCode(confederationCode)};
}

void Confederation::LoadRegionFlags(const DbConfederations& dbConfederations) {
    // Federation codes are unique only within a confederation, so the index narrows the search to
    // this one.
    const int index = dbConfederations.FindConfederationIndex(confederationCode);
    for (RegionalFederation* federation : myRegionalFederations) {
        federation->flag = {
            .resource = dbConfederations.FindFlagByRegionalFederationCode(index, federation->RegionalFederationCode())};
    }
}
