/*
 * Turns a club's league record into one row of a table. The constructor settles the position and
 * the markers for what that place leads to, Fields turns them into display values together with
 * the current results, and Legend gathers the markers of many rows into one key.
 */
#include "screens/season/TeamStandingsRow.h"

#include <set>

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "platform/Text.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

TeamStandingsRow::TeamStandingsRow(Team* ofTeam, const Division* inDivision, bool isShaded)
    : team(ofTeam),
      division(inDivision),
      shaded(isShaded),
      position(std::max(team->CompetitionData(division)->leaguePosition, 0)) {
    const ConfigManager& style = *ConfigManager::instance;
    // One place can have several types, and each adds a marker of its own.
    for (const StandingsPositionType type : division->GetStandingsPositionTypes(position)) {
        if (type == StandingsPositionType::Promotion) {
            markers.push_back({style.COLOR_OBSCURE_LIST_PROMOTION, Translate("STANDINGS_PROMOTION")});
        } else if (type == StandingsPositionType::Relegation) {
            markers.push_back({style.COLOR_OBSCURE_LIST_RELEGATION, Translate("STANDINGS_RELEGATION")});
        } else if (type == StandingsPositionType::Qualification) {
            // Positions count from 1 and the list from 0: position 3 reads entry 2.
            const Competition* target = division->MyCompetition()->GetQualifyingTeams().at(position - 1);
            markers.push_back(
                {target->GetColor(), Translate("STANDINGS_QUALIFICATION") + " " + target->GetShortName()});
        }
    }
}

// Position and markers date from the constructor, while points, matches and goals are read when
// this runs. A row kept for longer could therefore mix old and new figures.
Row TeamStandingsRow::Fields(const std::function<void(Team*)>& rowAction) const {
    std::vector<Color> colors;
    std::vector<std::string> texts;
    for (const Marker& marker : markers) {
        colors.push_back(marker.color);
        texts.push_back(marker.text);
    }
    // One text for all markers, a line for each; a press on the position shows the same text as a
    // toast.
    const std::string meaning = Text::Join(texts, "\n");
    const TeamCompetitionData& record = *team->CompetitionData(division);
    return {{"section", division->GetShortName()},
            {"shaded", shaded},
            {"highlighted", team->HasHumanCoach()},
            {"leaguePosition", position},
            {"markerColors", colors},
            {"markerText", meaning},
            {"pressPosition", [meaning] { Screens().ShowToastMessage(meaning); }},
            {"teamLogoOrShirt", DrawLogoOnImage(team)},
            {"teamName", team->ShortName()},
            {"teamColor", GetCoachTextColor(team)},
            {"points", record.points},
            {"matchesPlayed", record.matchesPlayed},
            {"matchesWon", record.matchesWon},
            {"matchesDrawn", record.matchesDrawn},
            {"matchesLost", record.matchesLost},
            {"goals", fmt::format("{0}:{1}", record.goalsFor, record.goalsAgainst)},
            {"press", [rowAction, club = team] { rowAction(club); }}};
}

// Lists each marker text once, in the order in which the rows first bring it up; the set only
// detects repeats. Three promoted clubs give one line, while places leading to two differently
// named cups give two.
std::vector<Row> TeamStandingsRow::Legend(const std::vector<TeamStandingsRow>& rows) {
    std::vector<Row> legend;
    std::set<std::string> listed;
    for (const TeamStandingsRow& row : rows) {
        for (const Marker& marker : row.markers) {
            if (listed.insert(marker.text).second) {
                legend.push_back({{"color", marker.color}, {"text", marker.text}});
            }
        }
    }
    return legend;
}
