#include "editor/import/DuplicateTeamsCleaner.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include <QRegularExpression>

#include "model/database/DbTeams.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace {

const std::string DECLINED_PAIRS_KEY = "DuplicateTeamsDeclined";
constexpr char DECLINED_PAIRS_SEPARATOR = '|';
constexpr char PAIR_IDS_SEPARATOR = ',';
constexpr char GROUP_KEY_SEPARATOR = '#';

using Group = std::vector<const DbTeam*>;

std::string NormalizedName(const DbTeam& team) {
    return Text::ToUpper(Text::Trim(team.shortName) + GROUP_KEY_SEPARATOR + Text::Trim(team.longName));
}

/// Groups by a key, each in the order of the list and all in the order of their first clubs.
std::vector<Group> GroupBy(const Group& teams, auto keyOf) {
    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> indexes;
    for (const DbTeam* team : teams) {
        const auto [entry, isNew] = indexes.try_emplace(keyOf(*team), groups.size());
        (isNew ? groups.emplace_back() : groups[entry->second]).push_back(team);
    }
    return groups;
}

/// Clubs without a region go with the others only when those are all of one region.
std::vector<Group> SplitByRegion(Group group) {
    const auto regionless =
        std::ranges::stable_partition(group, [](const DbTeam* team) { return !team->regionCode.empty(); });
    std::vector<Group> regions = GroupBy({group.begin(), regionless.begin()}, std::mem_fn(&DbTeam::regionCode));
    return regions.size() <= 1 ? std::vector<Group>(1, group) : regions;
}

/// With hyphens, in braces or parentheses, or as 32 bare digits.
bool IsGuid(const std::string& id) {
    static const QRegularExpression guid(
        R"(^\s*([0-9a-f]{32}|[{(]?[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}[})]?)\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    return guid.match(QString::fromStdString(id)).hasMatch();
}

std::int64_t VersionOf(const DbTeam& team) {
    return team.VersionNumber().value_or(0);
}

/// Between equal versions, a built-in ID beats one made in the editor.
bool IsNewer(const DbTeam& team, const DbTeam& than) {
    if (VersionOf(team) != VersionOf(than)) {
        return VersionOf(team) > VersionOf(than);
    }
    return IsGuid(than.teamID) && !IsGuid(team.teamID);
}

/// `bName` is NormalizedName(b), which the caller makes once for many a.
bool IsSameTeam(const DbTeam& a, const DbTeam& b, const std::string& bName) {
    return a.countryCode == b.countryCode &&
           (a.regionCode == b.regionCode || a.regionCode.empty() || b.regionCode.empty()) && NormalizedName(a) == bName;
}

std::string PairKey(const std::string& a, const std::string& b) {
    return std::min(a, b) + PAIR_IDS_SEPARATOR + std::max(a, b);
}

std::set<std::string> LoadDeclined() {
    const auto keys = Text::Split(Preferences::instance->GetString(DECLINED_PAIRS_KEY), DECLINED_PAIRS_SEPARATOR,
                                  Text::EmptyPieces::Drop);
    return {keys.begin(), keys.end()};
}

}  // namespace

namespace DuplicateTeamsCleaner {

std::vector<DuplicatePair> FindDuplicates(const DbTeams& teams, bool includeDeclined) {
    Group all;
    for (const DbTeam& team : teams.AllTeams) {
        all.push_back(&team);
    }
    const auto groupKey = [](const DbTeam& team) {
        return team.countryCode + GROUP_KEY_SEPARATOR + NormalizedName(team);
    };
    const std::set<std::string> declined = includeDeclined ? std::set<std::string>() : LoadDeclined();

    std::vector<DuplicatePair> pairs;
    for (const Group& namesakes : GroupBy(all, groupKey)) {
        for (const Group& group : SplitByRegion(namesakes)) {
            const DbTeam* kept = group.front();
            for (const DbTeam* team : group) {
                kept = team != kept && IsNewer(*team, *kept) ? team : kept;
            }
            for (const DbTeam* team : group) {
                if (team->teamID != kept->teamID && !team->IsLinkedTo(*kept) &&
                    !declined.contains(PairKey(team->teamID, kept->teamID))) {
                    pairs.push_back({kept->teamID, team->teamID});
                }
            }
        }
    }
    return pairs;
}

void Decline(const std::vector<DuplicatePair>& pairs) {
    std::set<std::string> keys = LoadDeclined();
    for (const DuplicatePair& pair : pairs) {
        keys.insert(PairKey(pair.keptTeamID, pair.removedTeamID));
    }
    Preferences::instance->SetString(DECLINED_PAIRS_KEY,
                                     Text::Join({keys.begin(), keys.end()}, {&DECLINED_PAIRS_SEPARATOR, 1}));
    Preferences::instance->Save();
}

void MergeAndRemove(DbTeams& teams, int keptIndex, int removedIndex) {
    DbTeam& kept = teams.AllTeams.at(keptIndex);
    const DbTeam& removed = teams.AllTeams.at(removedIndex);
    kept.RememberTeamIDs(removed.teamID, removed.previousTeamIDs, kept.teamID);
    if (kept.savedLogoBytes.empty()) {
        kept.savedLogoBytes = removed.savedLogoBytes;
    }
    teams.AllTeams.erase(teams.AllTeams.begin() + removedIndex);
}

int RemoveDuplicates(DbTeams& teams, const std::vector<DuplicatePair>& pairs) {
    int count = 0;
    for (const DuplicatePair& pair : pairs) {
        const int keptIndex = teams.FindCurrentTeamIndex(pair.keptTeamID);
        const int removedIndex = teams.FindCurrentTeamIndex(pair.removedTeamID);
        if (keptIndex < 0 || removedIndex < 0) {
            Log::Warning("DuplicateTeamsCleaner: pair {} / {} no longer found.", pair.keptTeamID, pair.removedTeamID);
            continue;
        }
        MergeAndRemove(teams, keptIndex, removedIndex);
        ++count;
    }
    Log::Info("DuplicateTeamsCleaner: {0} duplicated teams removed.", count);
    return count;
}

void RemoveOlderCopies(DbTeams& teams, const std::string& updatedTeamID, const std::set<std::string>& kept) {
    if (!teams.AlreadyHasThisTeamID(updatedTeamID)) {
        return;
    }
    const DbTeam imported = teams.GetTeamByID(updatedTeamID);
    const std::string importedName = NormalizedName(imported);
    for (int i = static_cast<int>(teams.AllTeams.size()) - 1; i >= 0; --i) {
        const DbTeam& team = teams.AllTeams[i];
        // The cheap tests first: this runs over every local club for each one imported.
        if (team.teamID != imported.teamID && !team.wasEdited && IsSameTeam(team, imported, importedName) &&
            VersionOf(team) <= VersionOf(imported) && !team.IsLinkedTo(imported) && !kept.contains(team.teamID)) {
            Log::Info("DuplicateTeamsCleaner: {} ({}, {}) replaced by the imported {} ({}).", team.shortName,
                      team.teamID, team.teamVersion, imported.teamID, imported.teamVersion);
            MergeAndRemove(teams, teams.FindCurrentTeamIndex(imported.teamID), i);
        }
    }
}

}  // namespace DuplicateTeamsCleaner
