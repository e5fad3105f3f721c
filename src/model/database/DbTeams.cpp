/*
 * Keeps a set of clubs and its file header: it converts the header's date, replaces the contents,
 * finds clubs by ID, and sorts them. Searches run through AllTeams in order, so the earliest match
 * wins. Indexes handed out are places in that vector and go stale once SortByShortName reorders
 * it.
 */
#include "model/database/DbTeams.h"

#include <algorithm>
#include <unordered_set>

#include "model/database/LookUps.h"
#include "platform/Random.h"
#include "platform/Text.h"

DateTime DbTeams::FileDate() const {
    return DateTime::From(dateYear, dateMonth, dateDay, dateHour, dateMinute, dateSecond).value_or(DateTime());
}

void DbTeams::SetFileDate(DateTime date) {
    // Each part is formatted as text and read back as a decimal number, so a month of "08" becomes
    // 8.
    const auto part = [date](std::string_view pattern) { return std::stoi(date.ToString(pattern)); };
    dateYear = part("yyyy");
    dateMonth = part("MM");
    dateDay = part("dd");
    dateHour = part("HH");
    dateMinute = part("mm");
    dateSecond = part("ss");
}

void DbTeams::Erase() {
    SetEqualTo({});
}

void DbTeams::SetEqualTo(DbTeams other) {
    // These five fields are copied into the parameter first because the move below overwrites the
    // whole object. The rest, logoBytes included, comes from the other.
    other.confederationCodes = confederationCodes;
    other.countryCodes = countryCodes;
    other.regionCodes = regionCodes;
    other.teamsCount = teamsCount;
    other.mostRecentTeamVersion = mostRecentTeamVersion;
    *this = std::move(other);
}

int DbTeams::FindTeamIndex(std::string_view teamID) const {
    // A present ID beats a former one, even if the club that once had it stands earlier in the
    // list.
    const int current = FindCurrentTeamIndex(teamID);
    return current >= 0 ? current
                        : FindIndex(AllTeams, [teamID](const DbTeam& team) { return team.HadTeamID(teamID); });
}

int DbTeams::FindCurrentTeamIndex(std::string_view teamID) const {
    return FindIndex(AllTeams, [teamID](const DbTeam& team) { return team.teamID == teamID; });
}

const DbTeam& DbTeams::GetTeamByID(std::string_view teamID) const {
    // Being static, the empty record outlives the call, so a reference to it can be returned.
    static const DbTeam none;
    const DbTeam* team = RecordAt(AllTeams, FindCurrentTeamIndex(teamID));
    return team ? *team : none;
}

std::vector<DbTeams::SortedTeam> DbTeams::GetTeamsSorted(int countryIndex, int regionIndex, bool sortByLevel) const {
    std::vector<SortedTeam> sorted;
    for (int i = 0; i < std::ssize(AllTeams); ++i) {
        const DbTeam& team = AllTeams[i];
        if (team.CountryIndex() == countryIndex && (regionIndex == -1 || team.RegionIndex() == regionIndex)) {
            sorted.push_back({i, team.shortName});
        }
    }
    if (sortByLevel) {
        std::ranges::stable_sort(sorted, std::greater(),
                                 [this](const SortedTeam& entry) { return AllTeams[entry.index].level; });
    } else {
        std::ranges::stable_sort(sorted, {}, [](const SortedTeam& entry) { return Text::ToUpper(entry.shortName); });
    }
    return sorted;
}

void DbTeams::SortByShortName() {
    std::ranges::stable_sort(AllTeams, Text::Precedes, &DbTeam::shortName);
}

bool DbTeams::CheckDuplicateTeamIDs() {
    bool changed = false;
    std::unordered_set<std::string_view> seen;
    for (DbTeam& team : AllTeams) {
        // The first holder keeps its ID: of A, B, A the third gets a new one. The set's views stay
        // valid because only strings whose insertion failed are changed. The replaced ID doesn't
        // enter the club's history.
        if (!seen.insert(team.teamID).second) {
            team.teamID = Random::NewGuid();
            changed = true;
        }
    }
    return changed;
}
