/*
 * Ties a country to its federation and confederation and counts its clubs upward as they join.
 * Both ties are held as a pointer and a code: the code is saved, and PostLoad finds the pointer
 * again, so the world's lists must be filled by then. The translated name is cached and read anew
 * after a load or a change of language.
 */
#include "model/world/Country.h"

#include "model/club/Team.h"
#include "model/database/DbCountries.h"
#include "model/world/Confederation.h"
#include "model/world/Region.h"
#include "model/world/RegionalFederation.h"
#include "model/world/World.h"
#include "platform/Text.h"
#include "services/LanguageController.h"

Country::Country(Confederation* confederation, RegionalFederation* regionalFederation, std::string code,
                 bool playsRegional, Picture flagImage)
    : playRegional(playsRegional), flag(std::move(flagImage)), countryCode(std::move(code)) {
    SetMyConfederation(confederation);
    SetMyRegionalFederation(regionalFederation);
}

std::string Country::GetName() const {
    // The cache is mutable, so this const getter can fill it on first use.
    if (name.empty()) {
        SetName();
    }
    return name;
}

void Country::SetName() const {
    name = Translate("NAC_" + countryCode);
}

int Country::CompareTo(const Country& other) const {
    return this == &other ? 0 : Text::Compare(countryCode, other.countryCode);
}

void Country::SetMyConfederation(Confederation* confederation) {
    myConfederation = confederation;
    confederationCode = confederation != nullptr ? confederation->ConfederationCode() : std::string();
}

void Country::SetMyRegionalFederation(RegionalFederation* regionalFederation) {
    myRegionalFederation = regionalFederation;
    regionalFederationCode =
        regionalFederation != nullptr ? regionalFederation->RegionalFederationCode() : std::string();
}

Region* Country::AddRegion(std::unique_ptr<Region> region) {
    // Listed before the move, because region gives up the object in the next step.
    myRegions.Add(region.get());
    return World::instance->allRegions.Adopt(std::move(region));
}

void Country::AddActiveTeam(Team* team) {
    // Read before isActive is set: 1 for the country's first club, 0 for later ones, so the bodies
    // above count the country once.
    const int newCountries = isActive ? 0 : 1;
    isActive = true;
    ++numActiveTeams;
    myTeams.Add(team);
    // A country without a regional federation keeps its own counts, but its clubs are not added to
    // any confederation.
    if (myRegionalFederation == nullptr) {
        return;
    }

    // The same test one level up. Two clubs from one country and one from another in the same
    // federation give it numActiveCountries 2 and numActiveTeams 3, and add 1 to the
    // confederation's numActiveRegionalFederations.
    const int newFederations = myRegionalFederation->isActive ? 0 : 1;
    myRegionalFederation->isActive = true;
    myRegionalFederation->numActiveCountries += newCountries;
    ++myRegionalFederation->numActiveTeams;

    Confederation* confederation = myRegionalFederation->myConfederation;
    confederation->isActive = true;
    confederation->numActiveRegionalFederations += newFederations;
    confederation->numActiveCountries += newCountries;
    ++confederation->numActiveTeams;
}

void Country::Initialize() {
    ComputeTargetSkills();
}

void Country::ComputeTargetSkills() {
    myTeams.ComputeTargetSkills(targetSkillFirst);
    // Runs last, so that for clubs outside the national leagues the target taken from initLevel is
    // the one that stays.
    SetTargetSkillsOutsideNationalLeagues();
}

void Country::SetTargetSkillsOutsideNationalLeagues() {
    for (Team* team : myTeams) {
        if (team->IsOutsideNationalLeagues()) {
            team->SetTargetPlayerSkill(team->initLevel);
        }
    }
}

void Country::LoadFlag(const DbCountries& dbCountries) {
    flag = {.resource = dbCountries.FindFlagByCountryCode(countryCode)};
}

void Country::LoadRegionFlags(const DbCountries& dbCountries) {
    const int index = dbCountries.FindCountryIndex(countryCode);
    for (Region* region : myRegions) {
        region->flag = {.resource = dbCountries.FindFlagByRegionCode(index, region->regionCode)};
    }
}

void Country::PostLoad() {
    // Comes first, because the federation is looked up by its code within this confederation.
    myConfederation = World::instance->allConfederations.FindByCode(confederationCode);
    myRegionalFederation = World::instance->allRegionalFederations.FindByCode(myConfederation, regionalFederationCode);
    SetName();
}

void Country::LanguageChanged() {
    SetName();
}
