// Invents the names of towns, clubs and people from the tables of resources/world/names/. A table's phrases may hold
// "{list}", which stands for an item of that list; "base" names a table whose lists it takes unless it has its own.
// No name is given twice in the world, nor any of taken-names.txt.
#pragma once

#include <map>
#include <string>
#include <unordered_set>

#include "Dice.h"
#include "Tables.h"

struct ClubNames {
    std::string town;
    std::string shortName;
    std::string longName;
};

class Namer {
public:
    Namer();

    /// Starts on the clubs of a country. People may share a name with those of other countries' clubs.
    void BeginCountry(const std::string& countryCode);

    ClubNames Club();
    std::string Coach();
    std::string Player(const std::string& nationality);

private:
    using NameSet = std::unordered_set<std::string>;

    /// A new town short enough for a club to go by.
    std::string ShortTown();
    const Lists& Culture(const std::string& countryCode);
    std::string Expand(const std::string& countryCode, const std::string& list);
    std::string Unused(const std::string& countryCode, const std::string& list, NameSet& used);

    Lists cultureCountries = ReadLists("cultures.txt");
    Lists takenNames = ReadLists("taken-names.txt");
    std::map<std::string, Lists> cultures;  ///< By country code, read on first use.
    NameSet towns;
    NameSet coaches;

    std::string country;
    NameSet players;
    Dice dice{""};
    /// What is left of each list, which is dealt like a pack of cards so that no name crowds a league or a squad.
    std::map<const Words*, Words> packs;
};
