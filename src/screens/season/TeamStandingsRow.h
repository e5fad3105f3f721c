#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/UiValue.h"

class Division;
class Team;

/// A club's line in a league table: its figures, and the marks on its place that say where the place leads.
class TeamStandingsRow {
public:
    TeamStandingsRow(Team* ofTeam, const Division* inDivision, bool isShaded);

    Row Fields(const std::function<void(Team*)>& rowAction) const;
    /// Each mark that occurs in the rows, once.
    static std::vector<Row> Legend(const std::vector<TeamStandingsRow>& rows);

private:
    struct Marker {
        Color color;
        std::string text;
    };

    Team* team;
    const Division* division;
    bool shaded;
    int position;
    std::vector<Marker> markers;  ///< None, one or two.
};
