/*
 * Holds a region's data, with a name that is the same in every language.
 */
#include "model/world/Region.h"

#include "model/world/Country.h"
#include "platform/Text.h"

Region::Region(Country* country, std::string code, std::string name, std::string championship, Picture flagImage)
    : regionCode(std::move(code)),
      myCountry(country),
      fullName(std::move(name)),
      championshipName(std::move(championship)),
      flag(std::move(flagImage)) {}

std::string Region::GetName() const {
    return fullName;
}

int Region::CompareTo(const Region& other) const {
    // The country decides first and the code only breaks ties; both regions need myCountry set.
    const int byCountry = myCountry->CompareTo(*other.myCountry);
    return byCountry != 0 ? byCountry : Text::Compare(regionCode, other.regionCode);
}
