/*
 * Maps team IDs to the resource paths of their logos and shirts, and answers look-ups from those
 * maps. Logos are indexed by listing a folder, shirts by reading a text index. Each map is built
 * on the first call that needs it and then kept, so resources that change later go unnoticed.
 */
#include "model/database/LoadLogosAndShirts.h"

#include <unordered_map>

#include "model/database/DbTeam.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace {

const std::string TEAM_LOGOS_PATH = "Art/Team logos";
const std::string TEAM_SHIRTS_PATH = "Art/Shirts";
const std::string SHIRTS_INDEX_PATH = "Art/ShirtsIndex";

using ResourcesByTeamID = std::unordered_map<std::string, std::string>;

/// A logo is named "Logo_<country code>_<team ID>_<short name>".
ResourcesByTeamID LoadLogosIndex() {
    constexpr std::size_t ID_PIECE = 2;
    ResourcesByTeamID logos;
    for (const std::string& name : Resources::List(TEAM_LOGOS_PATH)) {
        // "Logo_ENG_12_Reds" gives four pieces, with the ID "12" at index 2; a name of three
        // pieces or fewer is skipped.
        if (const auto pieces = Text::Split(name, '_'); pieces.size() > ID_PIECE + 1) {
            // The first logo listed for an ID stays, as emplace never overwrites.
            logos.emplace(pieces[ID_PIECE], TEAM_LOGOS_PATH + "/" + name);
        }
    }
    return logos;
}

/// Each line of the index is "<team ID>:<shirt name>".
ResourcesByTeamID LoadShirtsIndex() {
    ResourcesByTeamID shirts;
    const auto index = Resources::Read(SHIRTS_INDEX_PATH + ".txt");
    if (!index) {
        Log::Error("Shirts index '{}' not found: every team will use the standard shirt", SHIRTS_INDEX_PATH);
        // The caller keeps this empty map, so the index is not tried again.
        return shirts;
    }
    for (const std::string& line : Text::Split(*index, '\n')) {
        const auto parts = Text::Split(Text::Trim(line), ':');
        if (parts.size() != 2) {
            continue;
        }
        const std::string resource = TEAM_SHIRTS_PATH + "/" + parts[1] + ".png";
        if (Resources::Read(resource)) {
            // Here a later line for the same ID replaces the earlier one.
            shirts[parts[0]] = resource;
        } else {
            Log::Warning("Shirt '{}' not found", parts[1]);
        }
    }
    return shirts;
}

Picture Find(const ResourcesByTeamID& index, const DbTeam& team) {
    auto entry = index.find(team.teamID);
    // The current ID takes precedence, then former ones in their stored order; the first hit ends
    // the search.
    for (auto id = team.previousTeamIDs.begin(); entry == index.end() && id != team.previousTeamIDs.end(); ++id) {
        entry = index.find(*id);
    }
    return entry == index.end() ? Picture() : Picture{entry->second, {}};
}

}  // namespace

namespace LoadLogosAndShirts {

Picture StandardShirt() {
    return {TEAM_SHIRTS_PATH + "/Standard.png", {}};
}

Picture LoadLogo(const DbTeam& team) {
    static const ResourcesByTeamID logos = LoadLogosIndex();
    return team.teamID == DbTeam::NO_TEAM_ID ? Picture() : Find(logos, team);
}

Picture LoadShirt(const DbTeam& team) {
    static const ResourcesByTeamID shirts = LoadShirtsIndex();
    // An empty picture means no shirt was found; StandardShirt is not substituted here.
    return Find(shirts, team);
}

}  // namespace LoadLogosAndShirts
