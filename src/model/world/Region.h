#pragma once

#include <string>

#include "model/object/ZubObject.h"
#include "platform/Picture.h"

class Country;

/// A state or province of a country. Where the country plays regional championships, its clubs meet in one.
class Region final : public ZubObject {
public:
    Region() = default;
    Region(Country* country, std::string code, std::string name, std::string championship, Picture flagImage = {});

    std::string GetName() const override;
    int CompareTo(const Region& other) const;

    void Serialize(auto& archive) {
        archive("regionCode", regionCode);
        archive("myCountry", myCountry);
        archive("fullName", fullName);
        archive("championshipName", championshipName);
    }

    std::string regionCode;  ///< Unique within the country.
    Country* myCountry = nullptr;
    std::string fullName;  ///< Not translated.
    std::string championshipName;
    Picture flag;  ///< Not saved.
};
