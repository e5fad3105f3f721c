/*
 * Copies a club's fixtures out of the season calendar, finds one again by its day's index, and
 * joins a fixture of each of two clubs into one table row.
 */
#include "model/competition/TeamCalendar.h"

#include <algorithm>

TeamCalendarEntry::TeamCalendarEntry(const GlobalCalendarEntry& day, Team* against, bool atHome)
    : opponent(against),
      matchType(day.matchType),
      competitionType(day.competitionType),
      competition(day.competition),
      index(day.index),
      round(day.round),
      isHome(atHome) {}

TeamCalendarEntry* TeamCalendar::FindEntry(const GlobalCalendarEntry& day) {
    // Only the index is compared. The result points into the vector, so a later Add can invalidate
    // it.
    const auto found = std::ranges::find(fixtures, day.index, &TeamCalendarEntry::index);
    return found != fixtures.end() ? &*found : nullptr;
}

CalendarTableEntry::CalendarTableEntry(const TeamCalendarEntry* calEntry1, const TeamCalendarEntry* calEntry2) {
    if (calEntry1 != nullptr) {
        round = calEntry1->round;
        played = calEntry1->played;
        home1 = calEntry1->isHome;
        team1 = calEntry1->opponent;
        goalsFor1 = calEntry1->goalsFor;
        goalsAgainst1 = calEntry1->goalsAgainst;
    }
    // The second fixture overwrites the shared round and played: with rounds 3 and 4, the row
    // shows 4.
    if (calEntry2 != nullptr) {
        round = calEntry2->round;
        played = calEntry2->played;
        home2 = calEntry2->isHome;
        team2 = calEntry2->opponent;
        goalsFor2 = calEntry2->goalsFor;
        goalsAgainst2 = calEntry2->goalsAgainst;
    }
}
