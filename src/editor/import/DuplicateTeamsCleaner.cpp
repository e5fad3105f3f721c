/*
 * Groups clubs by country and names, splits each group by region and pairs the newest club of a
 * region with each of the others. A search only reads the list and yields pairs of IDs;
 * DuplicateMerge looks the clubs up again by these IDs, lets MergeInto carry over what is to be
 * kept, and takes the merged clubs out of the list only after the last pair, so that positions
 * hold until then. OlderCopiesMerge applies the same name key and MergeInto to a single imported
 * club. The work is cut into steps paid from a budget in bytes, which the last item of a step may
 * overdraw.
 */
#include "editor/import/DuplicateTeamsCleaner.h"

#include <algorithm>

#include <QRegularExpression>

#include "editor/import/ClubIndex.h"
#include "model/database/DbTeams.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace {

// All declined pairs share one string: the pairs A, B and C, D are stored as "A,B|C,D".
const std::string DECLINED_PAIRS_KEY = "DuplicateTeamsDeclined";
constexpr char DECLINED_PAIRS_SEPARATOR = '|';
constexpr char PAIR_IDS_SEPARATOR = ',';
constexpr char GROUP_KEY_SEPARATOR = '#';
/// Enough for any search at once.
constexpr std::int64_t WHOLE_SEARCH = INT64_MAX;
/// Looking at one club of a group and at each of its former IDs, in bytes of work.
constexpr std::int64_t BYTES_A_PAIRING = 64;

std::string NormalizedName(const DbTeam& team) {
    // The separator keeps the two names apart: "AB" with "C" gives "AB#C", and "A" with "BC" gives
    // "A#BC".
    return Text::ToUpper(Text::Trim(team.shortName) + GROUP_KEY_SEPARATOR + Text::Trim(team.longName));
}

/// With hyphens, in braces or parentheses, or as 32 bare digits.
bool IsGuid(const std::string& id) {
    // Built once, at the first call, since a search tests the ID of every club it reads.
    static const QRegularExpression guid(
        R"(^\s*([0-9a-f]{32}|[{(]?[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}[})]?)\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    return guid.match(QString::fromStdString(id)).hasMatch();
}

std::int64_t VersionOf(const DbTeam& team) {
    // A club without a version number counts as version 0, and so as older than one with a
    // positive number.
    return team.VersionNumber().value_or(0);
}

/// Between equal versions, a built-in ID beats one made in the editor.
template <class Club>
bool IsNewer(const Club& club, const Club& than) {
    if (club.version != than.version) {
        return club.version > than.version;
    }
    // Two clubs alike in version and kind of ID are neither newer than the other, so the one met
    // first stays the kept one in PairGroup.
    return than.isGuid && !club.isGuid;
}

std::uint64_t IDHash(std::string_view id) {
    return std::hash<std::string_view>()(id);
}

/// Whether either club once had the other's ID, as far as the hashes tell: two IDs that share a hash by chance, at odds
/// of one in 2^64, count as one.
template <class Club>
bool AreLinked(const Club& a, const Club& b) {
    return std::ranges::count(a.formerIDHashes, b.idHash) > 0 || std::ranges::count(b.formerIDHashes, a.idHash) > 0;
}

std::string PairKey(const std::string& a, const std::string& b) {
    // The smaller ID, compared as text, comes first: "9" and "10" give "10,9" either way round. A
    // refusal thus still holds when a later search would keep the other club of the pair.
    return std::min(a, b) + PAIR_IDS_SEPARATOR + std::max(a, b);
}

std::set<std::string> LoadDeclined() {
    const auto keys = Text::Split(Preferences::instance->GetString(DECLINED_PAIRS_KEY), DECLINED_PAIRS_SEPARATOR,
                                  Text::EmptyPieces::Drop);
    return {keys.begin(), keys.end()};
}

}  // namespace

namespace DuplicateTeamsCleaner {

std::string NameKey(const DbTeam& team) {
    return team.countryCode + GROUP_KEY_SEPARATOR + NormalizedName(team);
}

DuplicateSearch::DuplicateSearch(const DbTeams& teams, bool includeDeclined)
    : teams(teams), declined(includeDeclined ? std::set<std::string>() : LoadDeclined()) {}

// Goes through four phases, each resumed where the last call stopped: reading the clubs, letting
// go of the name map, pairing, and letting go of the copies. A phase that ends early leaves the
// rest of the budget to the next. `pairs` is already complete before the last phase, but true
// comes only after it.
bool DuplicateSearch::Step(std::int64_t budget) {
    if (clubs.empty()) {
        clubs.reserve(teams.AllTeams.size());  // Grown by doubling, the list of a large database would be held twice.
    }
    while (!isRead && budget > 0 && clubs.size() < teams.AllTeams.size()) {
        // The number of clubs copied is also the place to go on from: with 300 copied, the next
        // one read is at index 300. If the list has shrunk below that in the meantime, the reading
        // simply ends.
        const DbTeam& team = teams.AllTeams[clubs.size()];
        const int index = static_cast<int>(clubs.size());
        // A new name gets the index of the group that the next statement appends: the third
        // distinct name gets 2, as two groups exist by then.
        const auto [group, isNew] = groupOfName.try_emplace(NameKey(team), groups.size());
        (isNew ? groups.emplace_back() : groups[group->second]).push_back(index);
        clubs.push_back({.teamID = team.teamID,
                         .idHash = IDHash(team.teamID),
                         .regionCode = team.regionCode,
                         .version = VersionOf(team),
                         .isGuid = IsGuid(team.teamID),
                         .index = index});
        std::vector<std::uint64_t>& formerIDHashes = clubs.back().formerIDHashes;
        formerIDHashes.reserve(team.previousTeamIDs.size());
        for (const std::string& former : team.previousTeamIDs) {
            formerIDHashes.push_back(IDHash(former));
        }
        budget -= ClubIndex::BYTES_A_CLUB + std::ssize(team.shortName) + std::ssize(team.longName) +
                  std::ssize(team.teamID) + BYTES_A_PAIRING * std::ssize(team.previousTeamIDs);
    }
    if (!isRead && clubs.size() < teams.AllTeams.size()) {
        return false;
    }
    // Settled from here on: clubs that the list gains later are not read, and emptying `clubs` at
    // the end does not start the reading again.
    isRead = true;
    // Only the reading needs the map. It is erased in paid portions, since freeing the entries of
    // a large list at once would hold up a frame.
    for (; !groupOfName.empty() && budget > 0; budget -= BYTES_A_PAIRING) {
        groupOfName.erase(groupOfName.begin());
    }
    while (budget > 0 && groupsDone < groups.size()) {
        if (groups[groupsDone].size() < 2) {
            budget -= BYTES_A_PAIRING;
            ++groupsDone;
            continue;
        }
        // BeginGroup leaves at least one region behind, so an empty `regions` means that this
        // group has not been started, and a filled one that an earlier call broke off in it.
        if (regions.empty()) {
            BeginGroup();
            budget -= BYTES_A_PAIRING * std::ssize(groups[groupsDone]);
        }
        if (PairGroup(budget)) {
            regions.clear();
            ++groupsDone;
        }
    }
    // `groupsDone` keeps its final value while the groups are popped below, so later calls pass
    // this test too: with 5 done and 3 left, 5 < 3 is false.
    if (groupsDone < groups.size()) {
        return false;
    }
    // What was read of many clubs takes a while to let go of too.
    for (; !groups.empty() && budget > 0; budget -= BYTES_A_PAIRING) {
        groups.pop_back();
    }
    for (; !clubs.empty() && budget > 0; budget -= BYTES_A_PAIRING) {
        clubs.pop_back();
    }
    return groups.empty() && clubs.empty();
}

/// Clubs without a region go with the others only when those are all of one region.
void DuplicateSearch::BeginGroup() {
    // A copy, because the partition below reorders it.
    Group group = groups[groupsDone];
    regions.clear();
    // Stable, so that clubs keep the order in which they were read, which decides between equals.
    // The result is the tail of clubs without a region.
    const auto regionless =
        std::ranges::stable_partition(group, [this](int club) { return !clubs[club].regionCode.empty(); });
    std::unordered_map<std::string_view, std::size_t> regionIndexes;
    for (auto club = group.begin(); club != regionless.begin(); ++club) {
        const auto [region, isNew] = regionIndexes.try_emplace(clubs[*club].regionCode, regions.size());
        (isNew ? regions.emplace_back() : regions[region->second]).push_back(*club);
    }
    // Regions X, X and none make one region, and all three clubs go together. X, Y and none make
    // two, and the third club is left out, as it could belong to either. Where no club has a
    // region, `regions` is empty here and the whole group becomes the one region.
    if (regions.size() <= 1) {
        regions.assign(1, group);
    }
    regionsDone = 0;
    nextInRegion = 0;
    kept = -1;
}

/// In each region of the group, every club is paired with the newest, a slice at a time.
bool DuplicateSearch::PairGroup(std::int64_t& budget) {
    // The position and the kept club are members, so a call that returned false is resumed at the
    // same club. The loop's step resets both for the next region, also after `continue`.
    for (; regionsDone < regions.size(); ++regionsDone, nextInRegion = 0, kept = -1) {
        const Group& region = regions[regionsDone];
        if (region.size() < 2) {
            continue;
        }
        // Chosen once for each region, before its first pairing; -1 means not chosen yet.
        if (kept < 0) {
            kept = region.front();
            for (const int club : region) {
                kept = club != kept && IsNewer(clubs[club], clubs[kept]) ? club : kept;
            }
        }
        while (nextInRegion < region.size()) {
            const Club& club = clubs[region[nextInRegion]];
            const Club& keptClub = clubs[kept];
            budget -= BYTES_A_PAIRING * (1 + std::ssize(club.formerIDHashes) + std::ssize(keptClub.formerIDHashes));
            // The ID test passes over the kept club itself, and also a second copy of it, read
            // twice because the list shifted between two slices.
            if (club.teamID != keptClub.teamID && !AreLinked(club, keptClub) &&
                !declined.contains(PairKey(club.teamID, keptClub.teamID))) {
                pairs.push_back({keptClub.teamID, club.teamID});
                summaries.emplace_back(SummaryOf(keptClub), SummaryOf(club));
            }
            // Tested only after a club is done, so that even a tiny budget gets the pairing on by
            // one club. After the last club of a region the loop goes on to the next region
            // regardless.
            if (++nextInRegion < region.size() && budget <= 0) {
                return false;
            }
        }
    }
    return true;
}

/// Of the club as the list holds it now, when it is still where it was read.
ClubSummary DuplicateSearch::SummaryOf(const Club& club) const {
    const std::vector<DbTeam>& all = teams.AllTeams;
    // The remembered index saves a search through the list, but it counts only if the same ID is
    // still found there.
    const DbTeam* team = club.index < std::ssize(all) && all[club.index].teamID == club.teamID
                             ? &all[club.index]
                             : &teams.GetTeamByID(club.teamID);
    return {.shortName = team->shortName,
            .teamVersion = team->teamVersion,
            .countryIndex = team->CountryIndex(),
            .regionIndex = team->RegionIndex(),
            .countryCode = team->countryCode,
            .players = team->players.size()};
}

std::vector<DuplicatePair> FindDuplicates(const DbTeams& teams, bool includeDeclined) {
    DuplicateSearch search(teams, includeDeclined);
    search.Step(WHOLE_SEARCH);
    // A member of a local object is not moved by a plain return, so without std::move the pairs
    // would be copied.
    return std::move(search.pairs);
}

void Decline(const std::vector<DuplicatePair>& pairs) {
    // Starts from what is stored, so earlier refusals are kept, and the set drops repeats. A
    // search already built has its own copy and does not notice the new ones.
    std::set<std::string> keys = LoadDeclined();
    for (const DuplicatePair& pair : pairs) {
        keys.insert(PairKey(pair.keptTeamID, pair.removedTeamID));
    }
    Preferences::instance->SetString(DECLINED_PAIRS_KEY,
                                     Text::Join({keys.begin(), keys.end()}, {&DECLINED_PAIRS_SEPARATOR, 1}));
    Preferences::instance->Save();
}

void MergeInto(DbTeam& kept, const DbTeam& removed) {
    kept.RememberTeamIDs(removed.teamID, removed.previousTeamIDs, kept.teamID);
    if (kept.savedLogoBytes.empty()) {
        kept.savedLogoBytes = removed.savedLogoBytes;
    }
}

OlderCopiesMerge::OlderCopiesMerge(std::vector<DbTeam>& teams, ClubIndex& index, const std::string& updatedTeamID,
                                   const std::set<std::string>& kept)
    : teams(teams), index(index), kept(kept), importedIndex(index.FirstWithID(updatedTeamID)) {
    // If the imported club is not in the index, `namesakes` stays empty, and the first Step
    // returns true without touching `importedIndex`.
    if (importedIndex < 0) {
        return;
    }
    const DbTeam& imported = teams[importedIndex];
    nameKey = NameKey(imported);
    teamID = imported.teamID;
    countryCode = imported.countryCode;
    regionCode = imported.regionCode;
    version = VersionOf(imported);
    // A copy, as MergeInto adds to the history in the list. When a merged club brings along the
    // former ID C, a club C still counts as unlinked and can be merged as well.
    previousTeamIDs = imported.previousTeamIDs;
    namesakes = index.LikelyNamesakes(nameKey);  // First to last: the last is taken first, from the end.
}

// An equal version passes as older, and a region missing on either side matches any other. Clubs
// linked by a former ID, in either direction, are left alone. The full name key comes last: it
// builds new strings, and is needed because the index gives only likely namesakes.
bool OlderCopiesMerge::IsOlderCopy(const DbTeam& team) const {
    return team.teamID != teamID && team.countryCode == countryCode && !team.wasEdited &&
           (team.regionCode == regionCode || team.regionCode.empty() || regionCode.empty()) &&
           VersionOf(team) <= version && !team.HadTeamID(teamID) &&
           std::ranges::find(previousTeamIDs, team.teamID) == previousTeamIDs.end() && !kept.contains(team.teamID) &&
           NameKey(team) == nameKey;
}

bool OlderCopiesMerge::Step(std::int64_t& budget) {
    while (!namesakes.empty() && budget > 0) {
        const int i = namesakes.back();
        namesakes.pop_back();
        const DbTeam& team = teams[i];
        // The histories of both are looked through, and a merge takes over the copy's.
        budget -= ClubIndex::BYTES_A_CLUB + std::ssize(team.shortName) + std::ssize(team.longName) +
                  BYTES_A_PAIRING * (std::ssize(team.previousTeamIDs) + std::ssize(previousTeamIDs));
        if (!index.IsRemoved(i) && IsOlderCopy(team)) {
            Log::Info("DuplicateTeamsCleaner: {} ({}, {}) replaced by the imported {} ({}).", team.shortName,
                      team.teamID, team.teamVersion, teamID, teams[importedIndex].teamVersion);
            MergeInto(teams[importedIndex], team);
            // The club leaves the index but stays in its place in `teams`, so the positions still
            // waiting in `namesakes` remain right.
            index.Remove(i);
        }
    }
    return namesakes.empty();
}

DuplicateMerge::DuplicateMerge(std::vector<DbTeam>& teams, std::vector<DuplicatePair> pairs)
    : teams(teams), index(std::make_unique<ClubIndex>(teams)), pairs(std::move(pairs)) {}

DuplicateMerge::~DuplicateMerge() {
    // Merged clubs leave the list only in the last phase, so a merge dropped halfway would leave
    // them there beside the club that took them over. After a finished merge the first Step
    // returns false at once. An exception must not leave a destructor, as that would end the
    // program.
    try {
        while (Step(WHOLE_SEARCH)) {
        }
    } catch (const std::exception& error) {
        Log::Error("DuplicateTeamsCleaner: the rest of the merge failed: {}", error.what());
    }
}

bool DuplicateMerge::Step(std::int64_t budget) {
    if (isDone) {
        return false;
    }
    // The last phase. The call that completes it still returns true, and the next one returns
    // false through `isDone`.
    if (dropping) {
        if (!dropping->Step(budget)) {
            isDone = true;
            Log::Info("DuplicateTeamsCleaner: {0} duplicated teams removed.", count);
        }
        return true;
    }
    if (!index->IndexIDs(budget)) {
        return true;
    }
    for (; pairsDone < pairs.size() && budget > 0; ++pairsDone) {
        const DuplicatePair& pair = pairs[pairsDone];
        // Looked up by ID, since positions may have changed after the search. A pair with a club
        // missing is skipped: it counts towards the progress but not in `count`.
        const int keptIndex = index->FirstWithID(pair.keptTeamID);
        const int removedIndex = index->FirstWithID(pair.removedTeamID);
        if (keptIndex < 0 || removedIndex < 0) {
            Log::Warning("DuplicateTeamsCleaner: pair {} / {} no longer found.", pair.keptTeamID, pair.removedTeamID);
            continue;
        }
        // The kept club's history is looked through for each of the other's IDs.
        budget -= ClubIndex::BYTES_A_CLUB + BYTES_A_PAIRING * (std::ssize(teams[keptIndex].previousTeamIDs) +
                                                               std::ssize(teams[removedIndex].previousTeamIDs));
        MergeInto(teams[keptIndex], teams[removedIndex]);
        index->Remove(removedIndex);
        ++count;
    }
    if (pairsDone == pairs.size()) {
        std::size_t removed = 0;
        // make_unique passes `removed` on by reference, so the constructor gets the number that
        // KeptThenRemoved has filled in, whichever argument is evaluated first.
        dropping = std::make_unique<Rearrangement>(teams, index->KeptThenRemoved(removed), removed);
    }
    return true;
}

float DuplicateMerge::PercentDone() const {
    // Three of four pairs give 75. The divisor is at least 1, so that no pairs at all give 0 and
    // not a division of zero by zero. The value stays at 100 while the merged clubs are dropped.
    return 100.F * static_cast<float>(pairsDone) / static_cast<float>(std::max<std::size_t>(pairs.size(), 1));
}

}  // namespace DuplicateTeamsCleaner
