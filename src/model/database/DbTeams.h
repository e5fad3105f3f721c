#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/DbTeam.h"
#include "platform/DateTime.h"

/// A set of clubs with a header that says who made it and when. The built-in world, the player's own copy of it and
/// every team file are one of these; TeamFile.h reads and writes them.
struct DbTeams {
    struct SortedTeam {
        int index;  ///< In `AllTeams`.
        std::string shortName;
    };

    std::string confederationCodes;  ///< What a file covers, separated by commas; likewise the next two.
    std::string countryCodes;
    std::string regionCodes;
    int teamsCount = 0;  ///< When the file was written.
    std::string mostRecentTeamVersion;
    std::string fileName;  ///< Without extension.
    std::string fileTitle;
    std::string fileDescription;
    std::string databaseVersion;
    std::string fileFormat;  ///< The extension of team files, without the dot.
    std::string fileAuthor;
    std::string fileEmail;
    std::string fileWebsite;
    int dateYear = 0;
    int dateMonth = 0;
    int dateDay = 0;
    int dateHour = 0;
    int dateMinute = 0;
    int dateSecond = 0;
    bool saved = false;           ///< Marks a built-in database as complete.
    std::string appVersion;       ///< The game version whose built-in clubs this database has seen.
    bool isFullyUpdated = false;  ///< It took every club of that version.
    std::vector<DbTeam> AllTeams;
    /// Of all clubs' saved logos together: the store counts them with the other figures that follow a change to many
    /// clubs, and the editor's card adds and takes away those of the one club it saves or deletes, so that the
    /// editor's question costs nothing that grows with the clubs. Not saved.
    std::size_t logoBytes = 0;

    /// The default DateTime when the six fields hold no date, or an impossible one.
    DateTime FileDate() const;
    void SetFileDate(DateTime date);

    /// Empties the clubs and the header, apart from the code lists, `teamsCount` and `mostRecentTeamVersion`.
    void Erase();
    /// Takes the other's clubs and the part of its header that Erase empties.
    void SetEqualTo(DbTeams other);

    /// The first club with that ID, else the first that once had it; -1 when there is none.
    int FindTeamIndex(std::string_view teamID) const;
    /// The first club that has that ID now; -1 when there is none.
    int FindCurrentTeamIndex(std::string_view teamID) const;
    bool AlreadyHasThisTeamID(std::string_view teamID) const { return FindCurrentTeamIndex(teamID) >= 0; }
    /// An empty record when no club has that ID now.
    const DbTeam& GetTeamByID(std::string_view teamID) const;

    /// The clubs of a country, or of one region unless that is -1: strongest first, or by short name.
    std::vector<SortedTeam> GetTeamsSorted(int countryIndex, int regionIndex, bool sortByLevel) const;
    /// Reorders `AllTeams` in the dictionary order of the game's language.
    void SortByShortName();

    /// Gives a new GUID to every club whose ID an earlier one has. True when there was one.
    bool CheckDuplicateTeamIDs();

    Picture GetLogoOrShirt(int index) const { return AllTeams.at(index).GetLogoOrShirt(); }
    Color GetLogoOrShirtColor(int index) const { return AllTeams.at(index).GetLogoOrShirtColor(); }

    void Serialize(auto& archive) {
        archive("confederationCodes", confederationCodes);
        archive("countryCodes", countryCodes);
        archive("regionCodes", regionCodes);
        archive("teamsCount", teamsCount);
        archive("mostRecentTeamVersion", mostRecentTeamVersion);
        archive("fileName", fileName);
        archive("fileTitle", fileTitle);
        archive("fileDescription", fileDescription);
        archive("databaseVersion", databaseVersion);
        archive("fileFormat", fileFormat);
        archive("fileAuthor", fileAuthor);
        archive("fileEmail", fileEmail);
        archive("fileWebsite", fileWebsite);
        archive("dateYear", dateYear);
        archive("dateMonth", dateMonth);
        archive("dateDay", dateDay);
        archive("dateHour", dateHour);
        archive("dateMinute", dateMinute);
        archive("dateSecond", dateSecond);
        archive("saved", saved);
        archive("appVersion", appVersion);
        archive("isFullyUpdated", isFullyUpdated);
        archive("AllTeams", AllTeams);
    }
};
