#pragma once

// The lists of the four bodies the football world is made of. Look-ups compare codes exactly and answer the first
// match, or null.

#include <string_view>

#include "model/object/ZubList.h"

class Confederation;
class Country;
struct DbConfederations;
struct DbCountries;
class Region;
class RegionalFederation;

class ListOfConfederations : public ZubList<Confederation> {
public:
    using ZubList::ZubList;

    Confederation* FindByCode(std::string_view confederationCode) const;
    void LoadFlags(const DbConfederations& dbConfederations);
};

class ListOfRegionalFederations : public ZubList<RegionalFederation> {
public:
    using ZubList::ZubList;

    RegionalFederation* FindByCode(const Confederation* confederation, std::string_view regionalFederationCode) const;
};

class ListOfCountries : public ZubList<Country> {
public:
    using ZubList::ZubList;

    Country* FindCountryByCode(std::string_view countryCode) const;
    void LoadFlags(const DbCountries& dbCountries);

    void Initialize();
    void ComputeTargetSkills();
    void SetTargetSkillsOutsideNationalLeagues();
};

class ListOfRegions : public ZubList<Region> {
public:
    using ZubList::ZubList;

    Region* FindByCode(const Country* country, std::string_view regionCode) const;
};
