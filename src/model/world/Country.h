#pragma once

#include <memory>
#include <string>

#include "model/GameConstants.h"
#include "model/club/ListOfTeams.h"
#include "model/object/ZubObject.h"
#include "model/world/WorldStructureLists.h"
#include "platform/Picture.h"

/// A country of the football world. Every country exists in every career, because players come from all of them;
/// only the chosen ones hold clubs, and so a league and a cup.
class Country final : public ZubObject {
public:
    Country() = default;
    Country(Confederation* confederation, RegionalFederation* regionalFederation, std::string code, bool playsRegional,
            Picture flagImage = {});

    const std::string& CountryCode() const { return countryCode; }
    std::string GetName() const override;
    /// Reads the name in the active language.
    void SetName() const;
    int CompareTo(const Country& other) const;

    Confederation* MyConfederation() const { return myConfederation; }
    void SetMyConfederation(Confederation* confederation);
    RegionalFederation* MyRegionalFederation() const { return myRegionalFederation; }
    void SetMyRegionalFederation(RegionalFederation* regionalFederation);

    /// Lists the region here and hands it to the world.
    Region* AddRegion(std::unique_ptr<Region> region);
    /// Registers a club of the career, and counts it in the federation and the confederation.
    void AddActiveTeam(Team* team);

    void Initialize();
    void ComputeTargetSkills();
    void SetTargetSkillsOutsideNationalLeagues();

    void LoadFlag(const DbCountries& dbCountries);
    void LoadRegionFlags(const DbCountries& dbCountries);

    void PostLoad() override;
    void LanguageChanged() override;

    void Serialize(auto& archive) {
        archive("confederationCode", confederationCode);
        archive("regionalFederationCode", regionalFederationCode);
        archive("countryCode", countryCode);
        archive("playRegional", playRegional);
        archive("myTeams", myTeams);
        archive("isActive", isActive);
        archive("numActiveTeams", numActiveTeams);
        archive("targetSkillFirst", targetSkillFirst);
        archive("myRegions", myRegions);
    }

    bool playRegional = false;  ///< Its clubs play regional championships, so each needs a region.
    ListOfTeams myTeams;
    bool isActive = false;  ///< It holds at least one club.
    int numActiveTeams = 0;
    int targetSkillFirst = PLAYER_SKILL_MAX;  ///< Target player skill of its best club.
    ListOfRegions myRegions;
    Picture flag;  ///< Not saved.

private:
    Confederation* myConfederation = nullptr;            ///< Found again by its code after a load.
    RegionalFederation* myRegionalFederation = nullptr;  ///< Likewise.
    std::string confederationCode;
    std::string regionalFederationCode;
    std::string countryCode;
    mutable std::string name;  ///< In the active language; empty until first asked for.
};
