#pragma once

#include "model/competition/Calendars.h"
#include "model/competition/CompetitionTypes.h"

/// A club's season in one competition: its line in the league table, or how far it is in the cup.
struct TeamCompetitionData {
    int leaguePosition = 0;  ///< 1 at the top; 0 until the first table of the season.
    int points = 0;
    int matchesPlayed = 0;
    int matchesWon = 0;
    int matchesDrawn = 0;
    int matchesLost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int goalsFirstLeg = 0;  ///< Scored in the first leg of the current tie.
    IsInCup isInCup = IsInCup::NotPresent;
    int cupOrder = -1;  ///< Place in the draw, in which neighbours meet; -1 without a tie.
    Calendars::RoundPositions leagueRoundPositions{};

    void Reset() { *this = {}; }

    void Serialize(auto& archive) {
        archive("leaguePosition", leaguePosition);
        archive("points", points);
        archive("matchesPlayed", matchesPlayed);
        archive("matchesWon", matchesWon);
        archive("matchesDrawn", matchesDrawn);
        archive("matchesLost", matchesLost);
        archive("goalsFor", goalsFor);
        archive("goalsAgainst", goalsAgainst);
        archive("goalsFirstLeg", goalsFirstLeg);
        archive("isInCup", isInCup);
        archive("cupOrder", cupOrder);
        archive("leagueRoundPositions", leagueRoundPositions);
    }
};
