#pragma once

#include <vector>

#include "model/competition/GlobalCalendar.h"

class Team;

/// One league fixture of a club, and its result once played.
struct TeamCalendarEntry {
    TeamCalendarEntry() = default;
    TeamCalendarEntry(const GlobalCalendarEntry& day, Team* against, bool atHome);

    Team* opponent = nullptr;
    MatchType matchType = MatchType::League;
    CompetitionType competitionType = CompetitionType::NationalLeague;
    Competition* competition = nullptr;  ///< Only when the calendar day names one.
    int index = 0;                       ///< That of its calendar day.
    int round = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    bool played = false;
    bool skipRound = false;
    bool isHome = false;
    bool afterExtraTime = false;
    bool penaltyShootout = false;

    void Serialize(auto& archive) {
        archive("opponent", opponent);
        archive("matchType", matchType);
        archive("competitionType", competitionType);
        archive("competition", competition);
        archive("index", index);
        archive("round", round);
        archive("goalsFor", goalsFor);
        archive("goalsAgainst", goalsAgainst);
        archive("played", played);
        archive("skipRound", skipRound);
        archive("isHome", isHome);
        archive("afterExtraTime", afterExtraTime);
        archive("penaltyShootout", penaltyShootout);
    }
};

/// A club's league fixtures of the season in playing order. Cup ties are drawn round by round and are not in it.
class TeamCalendar {
public:
    int Count() const { return static_cast<int>(fixtures.size()); }
    auto begin() const { return fixtures.begin(); }
    auto end() const { return fixtures.end(); }
    const TeamCalendarEntry& operator[](int position) const { return fixtures[static_cast<std::size_t>(position)]; }

    void Add(const TeamCalendarEntry& fixture) { fixtures.push_back(fixture); }
    /// The fixture of that day, or null.
    TeamCalendarEntry* FindEntry(const GlobalCalendarEntry& day);

    void Serialize(auto& archive) { archive("fixtures", fixtures); }

private:
    std::vector<TeamCalendarEntry> fixtures;
};

/// One round of the table that shows the fixtures of two clubs side by side. Numbers without a fixture are -1.
struct CalendarTableEntry {
    /// Either fixture may be null.
    CalendarTableEntry(const TeamCalendarEntry* calEntry1, const TeamCalendarEntry* calEntry2);

    int round = -1;
    bool played = false;
    Team* team1 = nullptr;  ///< The first club's opponent.
    Team* team2 = nullptr;  ///< The second club's opponent.
    bool home1 = false;
    bool home2 = false;
    int goalsFor1 = -1;
    int goalsFor2 = -1;
    int goalsAgainst1 = -1;
    int goalsAgainst2 = -1;
};
