#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/import/LoadTeamsConflicts.h"
#include "model/database/TeamFile.h"

/// What the local database would ask of the store once the ticked clubs of an import are merged into it, reckoned a
/// club a step before anything changes, so that an import whose result the store could not save is turned away. It
/// never reckons less than the merge makes: the older copies that the merge swallows afterwards still count, and a
/// club that takes a local one's place counts with every ID and the logo that it may inherit.
class ImportFootprint {
public:
    ImportFootprint(const DbTeams& local, const DbTeams& incoming, const LoadTeamsConflicts& matcher);

    /// False once the footprint is reckoned.
    bool Step();
    float PercentDone() const;
    const TeamFile::Footprint& Result() const { return result; }

private:
    /// A club in the list as the merge leaves it, and what it asks.
    struct Place {
        const DbTeam* club = nullptr;
        TeamFile::Footprint footprint;
    };

    void CountLocal(std::size_t index);
    void Take(const TeamsResolution& resolution);
    /// The club takes the place, with the IDs of the club that stood there and perhaps its logo.
    void Replace(Place& place, const DbTeam& club);
    void Append(const DbTeam& club);
    /// Whether a local club has the ID of an incoming one.
    bool IsLocalID(const std::string& incomingID) const;
    /// Of a club whose ID is in use already and that takes a new one, keeping its own among the former.
    TeamFile::Footprint WithNewID(const DbTeam& club) const;

    const DbTeams& local;
    const DbTeams& incoming;
    const LoadTeamsConflicts& matcher;
    std::map<int, int> places;  ///< By local index, the resolution that takes the place.
    std::size_t incomingDone = 0;
    std::size_t localsDone = 0;
    std::size_t resolutionsDone = 0;
    TeamFile::Footprint result;
    /// The tables hold the incoming clubs alone, which a team file keeps few, and the local clubs are looked up in
    /// them as they are counted: however large the database, they cost what the file does, to make and to let go.
    /// Of each incoming club's ID, whether a local club has it.
    std::unordered_map<std::string_view, bool> isLocalID;
    /// By team ID and country of an incoming club, the first local club of that identity (-1 for none).
    std::unordered_map<std::string, int> localByIdentity;
    /// And the first club that joins the list.
    std::unordered_map<std::string, std::size_t> appendedByIdentity;
    std::unordered_map<int, Place> replaced;  ///< By local index.
    std::vector<Place> appended;
};
