#pragma once

#include <string>

#include "model/object/ZubObject.h"
#include "model/world/WorldStructureLists.h"
#include "platform/Picture.h"

/// A group of neighbouring countries inside a confederation. Its code is unique only within that confederation.
class RegionalFederation final : public ZubObject {
public:
    RegionalFederation() = default;
    RegionalFederation(Confederation* confederation, std::string code, std::string name, Picture flagImage = {});

    const std::string& RegionalFederationCode() const { return regionalFederationCode; }
    const std::string& RegionalFederationName() const { return regionalFederationName; }
    std::string GetName() const override;
    int CompareTo(const RegionalFederation& other) const;

    void AddCountry(Country* country);

    void Serialize(auto& archive) {
        archive("regionalFederationCode", regionalFederationCode);
        archive("regionalFederationName", regionalFederationName);
        archive("myConfederation", myConfederation);
        archive("myCountries", myCountries);
        archive("isActive", isActive);
        archive("numActiveCountries", numActiveCountries);
        archive("numActiveTeams", numActiveTeams);
    }

    Confederation* myConfederation = nullptr;
    ListOfCountries myCountries;
    bool isActive = false;       ///< Some club of the career belongs to it.
    int numActiveCountries = 0;  ///< Countries with at least one club.
    int numActiveTeams = 0;
    Picture flag;  ///< Not saved.

private:
    std::string regionalFederationCode;
    std::string regionalFederationName;  ///< As the teams database has it, not translated.
};
