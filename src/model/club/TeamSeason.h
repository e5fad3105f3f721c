/*
 * Groups a club's per-season state, so that a single reset clears it all.
 */
#pragma once

#include "model/competition/TeamCalendar.h"
#include "model/finance/TeamSeasonBalance.h"

/// What a club starts afresh every season.
struct TeamSeason {
    TeamSeasonBalance seasonBalance;
    TeamCalendar calendar;
    int matchesPlayed = 0;  ///< In all competitions.
    bool receivedSponsorship = false;

    // Assigning a fresh value also covers fields added later, provided they have default values.
    void Reset() { *this = {}; }

    void Serialize(auto& archive) {
        archive("seasonBalance", seasonBalance);
        archive("calendar", calendar);
        archive("matchesPlayed", matchesPlayed);
        archive("receivedSponsorship", receivedSponsorship);
    }
};
