#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/competition/CompetitionTypes.h"

class Competition;

/// One day of the season: a round that all competitions of one type play together.
struct GlobalCalendarEntry {
    GlobalCalendarEntry() = default;
    GlobalCalendarEntry(MatchType type, CompetitionType ofType, CompetitionPhase phase, int roundNumber, bool isLast);
    /// A day of one competition only.
    GlobalCalendarEntry(MatchType type, CompetitionType ofType, CompetitionPhase phase, Competition* onlyCompetition,
                        int roundNumber, bool isLast);

    std::string GetTitle() const;
    std::string ToString() const;
    /// Draws the next round of every competition of the day's type.
    void CupDraw() const;
    void PostLoad();

    MatchType matchType = MatchType::League;
    CompetitionType competitionType = CompetitionType::NationalLeague;
    Competition* competition = nullptr;  ///< Usually null. Found again by its id after a load.
    std::int64_t competitionID = 0;
    CompetitionPhase competitionPhase = CompetitionPhase::GroupStage;
    int index = 0;  ///< 100, 200, 300 ... through the season; ties a club's fixture to its day.
    int round = 0;  ///< A league round from 1, or a knock-out round by its number of ties.
    bool isLastRound = false;
    bool played = false;

    void Serialize(auto& archive) {
        archive("matchType", matchType);
        archive("competitionType", competitionType);
        archive("competitionID", competitionID);
        archive("competitionPhase", competitionPhase);
        archive("index", index);
        archive("round", round);
        archive("isLastRound", isLastRound);
        archive("played", played);
    }
};

/// The days of the running season in playing order.
class GlobalCalendar {
public:
    int Count() const { return static_cast<int>(days.size()); }
    auto begin() { return days.begin(); }
    auto end() { return days.end(); }
    auto begin() const { return days.begin(); }
    auto end() const { return days.end(); }
    GlobalCalendarEntry& operator[](int position) { return days[static_cast<std::size_t>(position)]; }
    const GlobalCalendarEntry& operator[](int position) const { return days[static_cast<std::size_t>(position)]; }
    /// Like `[]`, but null outside the calendar.
    const GlobalCalendarEntry* At(int position) const {
        return position >= 0 && position < Count() ? &(*this)[position] : nullptr;
    }

    void Add(const GlobalCalendarEntry& day) { days.push_back(day); }
    void Insert(int position, const GlobalCalendarEntry& day) { days.insert(days.begin() + position, day); }
    void Clear() { days.clear(); }

    /// The title of today, or of the season's end once all days are played.
    std::string CurrentCalendarDayDesc() const;
    void PostLoad();

    void Serialize(auto& archive) { archive("days", days); }

private:
    std::vector<GlobalCalendarEntry> days;
};
