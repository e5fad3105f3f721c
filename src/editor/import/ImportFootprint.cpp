/*
 * Adds up what a merge would leave in the local database, in text and in memory, while both lists
 * stay untouched. Step makes three passes in a fixed order: the incoming clubs fill the lookup
 * tables, the local clubs are counted and marked in them, and the ticked resolutions then replace
 * or append shares of the running result. The last pass reads what the first two wrote, so the
 * order must hold. References, pointers and string views into both lists are kept, so neither may
 * change before the reckoning ends.
 */
#include "editor/import/ImportFootprint.h"

#include <algorithm>

#include "editor/import/TeamsMerge.h"
#include "model/database/LoadLogosAndShirts.h"
#include "platform/Application.h"

namespace {

using Status = TeamsResolution::Status;

/// A new ID is a GUID in its 36 characters.
constexpr std::size_t NEW_ID_BYTES = 36;
/// Of a logo's byte in the text: up to three digits and a comma.
constexpr std::size_t LOGO_TEXT_PER_BYTE = 4;
/// A club's flags of validity and of the standard shirt are judged anew once it is in the list, and "false" is one
/// character longer than "true".
constexpr std::size_t FLAG_TEXT_BYTES = 2;

// The line break keeps the parts apart: without it, ID "ab" with country "c" and ID "a" with
// country "bc" would share a key.
std::string Identity(const DbTeam& club) {
    return club.teamID + '\n' + club.countryCode;
}

/// The larger of the two logos that may come with a club: its own, or the built-in one that it finds by its IDs.
std::size_t LogoBytesOf(const DbTeam& club) {
    return std::max(club.savedLogoBytes.size(), LoadLogosAndShirts::LoadLogo(club).Encoded().size());
}

}  // namespace

ImportFootprint::ImportFootprint(const DbTeams& local, const DbTeams& incoming, const LoadTeamsConflicts& matcher)
    : local(local),
      incoming(incoming),
      matcher(matcher),
      places(TeamsMerge::Places(local, incoming, matcher)),
      result(TeamFile::HeaderFootprint(local)) {
    // The merge stamps the database with the game's version, and may mark it as fully updated or not.
    const std::size_t versionBytes = Application::Version().size();
    result.textBytes += versionBytes + 1;
    result.memoryBytes += TeamFile::TextMemory(versionBytes);
}

bool ImportFootprint::Step() {
    if (incomingDone < incoming.AllTeams.size()) {
        const DbTeam& club = incoming.AllTeams[incomingDone++];
        // The key is a view of the club's own ID, and duplicates among the incoming clubs share
        // one entry.
        isLocalID.try_emplace(club.teamID, false);
        localByIdentity.try_emplace(Identity(club), -1);
        return true;
    }
    if (localsDone < local.AllTeams.size()) {
        CountLocal(localsDone++);
        return true;
    }
    return matcher.TakeNextTicked(resolutionsDone, [this](const TeamsResolution& resolution) { Take(resolution); });
}

float ImportFootprint::PercentDone() const {
    const std::size_t total = incoming.AllTeams.size() + local.AllTeams.size() + matcher.teamsResolution.size();
    // With 10 incoming clubs, 80 local ones and 10 resolutions, 40 counted locals make 50 percent.
    // The floor of 1 avoids dividing by zero when all are empty.
    return 100.F * static_cast<float>(incomingDone + localsDone + resolutionsDone) /
           static_cast<float>(std::max<std::size_t>(total, 1));
}

void ImportFootprint::CountLocal(std::size_t index) {
    const DbTeam& club = local.AllTeams[index];
    result += TeamFile::FootprintOf(club);
    result.textBytes += index > 0 ? 1 : 0;  // The comma before it.
    // An identity contains the ID, so the longer key is built only for local clubs whose ID came
    // in. The test for a negative index keeps the first of several local namesakes.
    if (const auto id = isLocalID.find(club.teamID); id != isLocalID.end()) {
        id->second = true;
        if (const auto there = localByIdentity.find(Identity(club));
            there != localByIdentity.end() && there->second < 0) {
            there->second = static_cast<int>(index);
        }
    }
}

void ImportFootprint::Take(const TeamsResolution& resolution) {
    const DbTeam& club = incoming.AllTeams[resolution.teamsUpdateIndex];
    if (resolution.status == Status::Same) {
        return;
    }
    if (resolution.status != Status::New) {
        const auto place = places.find(resolution.teamsIndex);
        // Of several resolutions for one local club, only the one that places names replaces it;
        // the others are appended.
        if (place != places.end() && &matcher.teamsResolution[place->second] == &resolution) {
            const DbTeam& there = local.AllTeams[resolution.teamsIndex];
            // The local club's own footprint is entered only the first time; a later club for this
            // place replaces the one put there before.
            Replace(
                replaced.try_emplace(resolution.teamsIndex, Place{&there, TeamFile::FootprintOf(there)}).first->second,
                club);
        } else {
            Append(club);
        }
        return;
    }
    const std::string identity = Identity(club);
    if (const auto there = localByIdentity.find(identity); there != localByIdentity.end() && there->second >= 0) {
        const DbTeam& old = local.AllTeams[there->second];
        Replace(replaced.try_emplace(there->second, Place{&old, TeamFile::FootprintOf(old)}).first->second, club);
    } else if (const auto joined = appendedByIdentity.find(identity); joined != appendedByIdentity.end()) {
        Replace(appended[joined->second], club);
    } else {
        // The size is read before Append, while it still equals the index the club is about to
        // get.
        appendedByIdentity.emplace(identity, appended.size());
        Append(club);
    }
}

void ImportFootprint::Replace(Place& place, const DbTeam& club) {
    const DbTeam& old = *place.club;
    TeamFile::Footprint footprint =
        club.teamID != old.teamID && IsLocalID(club.teamID) ? WithNewID(club) : TeamFile::FootprintOf(club);
    footprint += TeamFile::FootprintOfFormerID(old.teamID);
    for (const std::string& id : old.previousTeamIDs) {
        footprint += TeamFile::FootprintOfFormerID(id);
    }
    const std::size_t logoBytes = LogoBytesOf(old);
    // An old logo of 1000 bytes adds 4002 bytes of text, flags included, and 1000 of memory.
    footprint.textBytes += LOGO_TEXT_PER_BYTE * logoBytes + FLAG_TEXT_BYTES;
    footprint.memoryBytes += logoBytes;
    // The share stored with the place is exactly what was added for it, so repeated replacements
    // never count a place twice.
    result -= place.footprint;
    result += footprint;
    place = {&club, footprint};
}

void ImportFootprint::Append(const DbTeam& club) {
    TeamFile::Footprint footprint = IsLocalID(club.teamID) ? WithNewID(club) : TeamFile::FootprintOf(club);
    footprint.textBytes += FLAG_TEXT_BYTES;
    result += footprint;
    // The club is already counted here, so the first one in an empty list adds no comma.
    result.textBytes += result.clubs > 1 ? 1 : 0;
    appended.push_back({&club, footprint});
}

bool ImportFootprint::IsLocalID(const std::string& incomingID) const {
    const auto id = isLocalID.find(incomingID);
    return id != isLocalID.end() && id->second;
}

TeamFile::Footprint ImportFootprint::WithNewID(const DbTeam& club) const {
    TeamFile::Footprint footprint = TeamFile::FootprintOf(club);
    footprint += TeamFile::FootprintOfFormerID(club.teamID);
    // The new ID comes on top of the full footprint, with nothing taken off for the present one,
    // so the sum errs high.
    footprint.textBytes += NEW_ID_BYTES;
    footprint.memoryBytes += TeamFile::TextMemory(NEW_ID_BYTES);
    return footprint;
}
