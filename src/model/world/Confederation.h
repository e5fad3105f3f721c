#pragma once

#include <memory>
#include <string>

#include "model/competition/ListOfCompetitions.h"
#include "model/object/ZubObject.h"
#include "model/world/WorldStructureLists.h"
#include "platform/Picture.h"

/// A continental football body with its regional federations and countries. How many of its countries take part in
/// the career decides whether it gets international cups.
class Confederation final : public ZubObject {
public:
    Confederation() = default;
    Confederation(std::string code, std::string name, Picture flagImage = {});

    const std::string& ConfederationCode() const { return confederationCode; }
    const std::string& ConfederationName() const { return confederationName; }
    std::string GetName() const override;
    int CompareTo(const Confederation& other) const;

    /// Lists the federation here and hands it to the world.
    RegionalFederation* AddRegionalFederation(std::unique_ptr<RegionalFederation> regionalFederation);
    void AddCountry(Country* country);

    void LoadFlag(const DbConfederations& dbConfederations);
    void LoadRegionFlags(const DbConfederations& dbConfederations);

    void Serialize(auto& archive) {
        archive("confederationCode", confederationCode);
        archive("confederationName", confederationName);
        archive("myRegionalFederations", myRegionalFederations);
        archive("myCountries", myCountries);
        archive("isActive", isActive);
        archive("numActiveRegionalFederations", numActiveRegionalFederations);
        archive("numActiveCountries", numActiveCountries);
        archive("numActiveTeams", numActiveTeams);
    }

    ListOfRegionalFederations myRegionalFederations;
    ListOfCountries myCountries;
    bool isActive = false;                 ///< Some club of the career belongs to it.
    int numActiveRegionalFederations = 0;  ///< Federations with at least one club.
    int numActiveCountries = 0;            ///< Countries with at least one club.
    int numActiveTeams = 0;
    Picture flag;                       ///< Not saved.
    ListOfCompetitions myCompetitions;  ///< Its international cups. Not saved.

private:
    std::string confederationCode;
    std::string confederationName;  ///< As the teams database has it, not translated.
};
