#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/player/PlayerEnums.h"
#include "platform/Color.h"
#include "platform/Picture.h"

/// A footballer as the teams database knows him. His skill comes from his club's level when a career starts.
struct DbPlayer {
    std::string name;
    bool isStar = false;
    PlayerPosition position = PlayerPosition::Keeper;
    PlayerBehaviour behaviour = PlayerBehaviour::Standard;
    std::string countryCode;  ///< Empty for the club's country.

    /// In the countries database; -1 for an empty or unknown code.
    int CountryIndex() const;

    bool operator==(const DbPlayer&) const = default;

    void Serialize(auto& archive) {
        archive("name", name);
        archive("isStar", isStar);
        archive("position", position);
        archive("behaviour", behaviour);
        archive("countryCode", countryCode);
    }
};

/// A club as the teams database knows it: what the editor changes, team files carry and a new career starts from.
/// Its ID follows it from file to file, and the IDs it had before keep its built-in logo and shirt with it.
struct DbTeam {
    static constexpr std::string_view NO_TEAM_ID = "0";
    static constexpr std::string_view TEAM_VERSION_FORMAT = "yyyyMMddHHmmss";
    /// The most IDs a club keeps from before: far more than years of imports and merges give it, and what a team file
    /// may carry and the store reads back.
    static constexpr std::size_t PREVIOUS_TEAM_IDS_MAX = 1000;

    std::string shortName;
    std::string teamVersion;  ///< When the record was last changed, in TEAM_VERSION_FORMAT.
    std::string longName;
    std::string teamID;                        ///< A GUID for clubs made in the editor.
    std::vector<std::string> previousTeamIDs;  ///< Kept through merges and renumbering, the oldest first.
    std::string countryCode;
    mutable int countryIndex = -1;  ///< Only a hint for CountryIndex.
    std::string regionCode;         ///< Empty when the club has no region.
    mutable int regionIndex = -1;   ///< Only a hint for RegionIndex.
    int level = 0;                  ///< 1 to 99: the starting skill of the club, its players and its coach.
    std::string coach;
    Color textColor;
    Color backColor;                 ///< Also the tint of the standard shirt.
    SharedBytes savedLogoBytes;      ///< A player's own logo as PNG or JPEG.
    bool usesStandardShirt = false;  ///< As of the store's last RedoValidTeamFlags; see HasShirtFile.
    std::vector<DbPlayer> players;
    bool wasEdited = false;
    bool isTeamValid = false;  ///< The result of the last IsTeamValid.

    /// Whether the club can take part in a career. Also stored in `isTeamValid`.
    bool IsTeamValid();
    /// Keepers, then field players.
    std::pair<int, int> CountGKAndFieldPlayers() const;
    /// Each player with his index in the squad, by position and then by name.
    std::vector<std::pair<DbPlayer, int>> PlayersSorted() const;

    bool HadTeamID(std::string_view id) const;
    /// Adds an ID to the history, unless it is there already. A full history keeps its first ID, where the club came
    /// from and which finds its built-in logo and shirt, and lets the oldest after it go.
    void RememberTeamID(std::string_view id);
    /// The same for another club's ID and then its former IDs, but `leftOut`, as a merge takes them over. Costs what
    /// the two histories are long, not their product.
    void RememberTeamIDs(std::string_view id, const std::vector<std::string>& formerIDs, std::string_view leftOut = {});
    /// Moves its ID into the history and takes a new GUID.
    void TakeNewTeamID();
    /// Whether either club once had the ID that the other has now.
    bool IsLinkedTo(const DbTeam& other) const { return HadTeamID(other.teamID) || other.HadTeamID(teamID); }
    /// Nothing when `teamVersion` is not a whole number.
    std::optional<std::int64_t> VersionNumber() const;

    /// In the countries database; -1 for an unknown country.
    int CountryIndex() const;
    /// In the club's country. Without a known region: the country's "..." entry, or -1 when it has none.
    int RegionIndex() const;

    /// The saved logo when it decodes, else the built-in one, else none.
    Picture Logo() const;
    /// The club's own shirt, else the standard one.
    Picture Shirt() const;
    bool HasShirtFile() const;
    Picture GetLogoOrShirt() const;
    /// The tint for GetLogoOrShirt: `backColor` on the standard shirt, else white.
    Color GetLogoOrShirtColor() const;

    void Serialize(auto& archive) {
        archive("shortName", shortName);
        archive("teamVersion", teamVersion);
        archive("longName", longName);
        archive("teamID", teamID);
        archive("previousTeamIDs", previousTeamIDs);
        archive("countryCode", countryCode);
        archive("countryIndex", countryIndex);
        archive("regionCode", regionCode);
        archive("regionIndex", regionIndex);
        archive("level", level);
        archive("coach", coach);
        archive("textColor", textColor);
        archive("backColor", backColor);
        archive("savedLogoBytes", savedLogoBytes);
        archive("usesStandardShirt", usesStandardShirt);
        archive("players", players);
        archive("wasEdited", wasEdited);
        archive("isTeamValid", isTeamValid);
    }
};
