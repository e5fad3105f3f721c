/*
 * Turns the match, the club on view and the coach's current pick into the values and rows of the
 * line-up screen. ResetView sets the headline values first, then the three player lists, the
 * scores and the events. PlayerRow serves both the lists and the diagram, so a player's selection
 * mark, press handler and alert agree wherever he appears. The run mode steers the rest: it picks
 * the titles, decides whether the unused players are listed and whether rows react to a press.
 */
#include <algorithm>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "screens/matchday/lineup/SubstituteRow.h"
#include "screens/matchday/lineup/SubstitutionsView.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"

namespace {

/// Where a position stands on the diagram: its line, counted from the own goal, and its flank (-1 left, 1 right).
struct Station {
    // Doubles as the identity of a line: DiagramSpots compares it with ==, so positions meant to
    // share a line need exactly the same literal here.
    double along;
    int flank;
};

// Looked up by EnumIndex of the position, so the entries must keep the order of that enum. The
// last three share one line, with the centre entry after both flanks; that does no harm, because
// DiagramSpots orders a line by flank and not by place in this table.
constexpr std::array<Station, NUM_PLAYER_POSITIONS> STATIONS{{{0.07, 0},
                                                              {0.25, -1},
                                                              {0.25, 0},
                                                              {0.25, 1},
                                                              {0.41, 0},
                                                              {0.57, -1},
                                                              {0.57, 0},
                                                              {0.57, 1},
                                                              {0.82, -1},
                                                              {0.82, 1},
                                                              {0.82, 0}}};

/// The mark of a player out of his position: yellow within his sector, else red.
Color AlertColor(const Player* player, PlayerPosition spot) {
    // The comparison is between the sector of the player himself and that of the spot he fills.
    // PlayerRow asks for this colour only when his position differs from the spot's.
    const bool inSector = player->Sector() == Player::GetPositionSector(spot);
    return Util::ParseColor(ConfigManager::instance->Find(inSector ? "ALERT_YELLOW" : "ALERT_RED").value());
}

// Gives an index that is never negative: a formation that is not found is logged and shown as
// entry 0 of the list of names built in ResetView.
int FormationIndexOf(const TeamMatch& side) {
    const int index = FormationsData::GetFormationIndex(side.GetFormation());
    if (index < 0) {
        Log::Info("Formation {0} not found", side.GetFormation().FullName());
    }
    return std::max(index, 0);
}

// The translated separator is trimmed first, so the spacing around it comes from the format string
// alone, one blank on each side.
std::string Score(int home, int away) {
    return fmt::format("{0} {1} {2}", home, Text::Trim(Translate("GEN_GOAL_SEPARATOR")), away);
}

}  // namespace

void SubstitutionsView::ResetView() {
    std::vector<std::string> formations;
    for (int index = 0; index < FormationsData::NUM_FORMATIONS; ++index) {
        formations.push_back(FormationsData::GetFormationName(index));
    }
    // Decides two things together: the flag for the layout and, further down, the row count of the
    // unused list. During a match that count is 0 even if the club has unused players.
    const bool showUnusedPlayers = IsBeforeMatch() && !Side().unusedPlayers.IsEmpty();
    Set({{"title", Translate(IsBeforeMatch() ? "SUBSTITUTES_TITLE_SELECTPLAYERS" : "SUBSTITUTES_TITLE_SUBSTITUTIONS")},
         {"subtitle", IsBeforeMatch() ? Text::Replace(currentMatch->calEntry.GetTitle(), "\n", " · ")
                                      : Translate("SUBSTITUTES_LEFT", gameTime, Side().numSubstitutionsAvailable)},
         {"beforeMatch", IsBeforeMatch()},
         {"editable", IsEditable()},
         {"settled", MayLeave()},
         {"help", HelpKey().empty() ? "" : Translate(HelpKey())},
         {"home", ClubHeader(currentMatch->homeTeam)},
         {"away", ClubHeader(currentMatch->awayTeam)},
         {"formations", formations},
         {"formation", FormationIndexOf(Side())},
         {"refreshPlayers", myTeam->MyCoach()->refreshPlayersInSubstitutionView},
         {"showUnusedPlayers", showUnusedPlayers},
         {"spots", DiagramSpots()}});

    // The row builder captures the list by value because the parameter belongs to this call of
    // fill, while the row is looked up by list and index each time the builder runs.
    const auto fill = [this](const char* name, PlayerList list, int count) {
        SetRows(name, count, [this, list](int index) { return PlayerRow({list, index}); });
    };
    // The pitch has a row for every spot of the line-up, filled or not; the other two lists are as
    // long as the players they hold.
    fill("pitch", PlayerList::Selected, PLAYERS_IN_LINE_UP);
    fill("bench", PlayerList::Substitute, Side().substitutePlayers.Count());
    fill("unused", PlayerList::Unused, showUnusedPlayers ? Side().unusedPlayers.Count() : 0);
    FillScores();
    FillEvents();
}

Row SubstitutionsView::ClubHeader(Team* team) {
    return {{"name", team->ShortName()},
            {"logo", DrawLogoOnImage(team)},
            {"coach", team->MyCoach()->Name()},
            {"coachColor", GetCoachTextColor(team)},
            {"redCard", team->teamMatch.hasRedCard ? GetSprite(MatchEventType::RedCard) : ""},
            {"shown", team == myTeam},
            {"press", [this, team] { TeamSelected(team); }}};
}

// Builds the row from the place and not from a player, since a spot on the pitch can be empty. The
// press handler likewise keeps the place, so a later press refers to whoever stands there by then.
Row SubstitutionsView::PlayerRow(LineUpPlace place) {
    const Player* player = Side().GetPlayer(place.list, place.index);
    Row row = SubstituteRow(player);
    // With nobody picked the optional is empty and equals no place, so no row is marked.
    row.Set("selected", firstSelectedPlayer == place);
    if (IsEditable()) {
        row.Set("press", [this, place] { OnPlayerSelected(place); });
    }
    if (place.list == PlayerList::Selected) {
        // On the pitch the chip is the spot's; a player who belongs elsewhere shows his own position as the alert.
        const PlayerPosition spot = Side().selectedPlayersSpots[place.index].formationPosition;
        row.Set("position", Player::GetPositionCode(spot)).Set("positionColor", Player::PositionColor(spot));
        // An empty spot keeps its position chip but gets no alert, and the null check has to come
        // before the player's position is read.
        if (player != nullptr && player->Position() != spot) {
            row.Set("alert", player->PositionCode()).Set("alertColor", AlertColor(player, spot));
        }
    }
    return row;
}

std::vector<Row> SubstitutionsView::DiagramSpots() {
    const auto stationOf = [this](int spot) {
        return STATIONS[EnumIndex(Side().selectedPlayersSpots[spot].formationPosition)];
    };
    std::vector<Row> spots;
    for (int spot = 0; spot < PLAYERS_IN_LINE_UP; ++spot) {
        // The players of a line share the width evenly, from left to right.
        const Station station = stationOf(spot);
        // Counts the players on this spot's line, itself included, and those who stand further
        // left. The pair orders by flank first and by spot index second, so two players on the
        // same flank still get different places instead of covering each other.
        int inLine = 0;
        int toTheLeft = 0;
        for (int other = 0; other < PLAYERS_IN_LINE_UP; ++other) {
            if (stationOf(other).along == station.along) {
                ++inLine;
                toTheLeft += std::pair(stationOf(other).flank, other) < std::pair(station.flank, spot) ? 1 : 0;
            }
        }
        spots.push_back(PlayerRow({PlayerList::Selected, spot}));
        // The ends of a line get a little more room than half a gap. One player alone stands at
        // 0.75 / 1.5 = 0.5, the middle; four stand at 0.75, 1.75, 2.75 and 3.75 over 4.5, about
        // 0.17, 0.39, 0.61 and 0.83.
        spots.back().Set("along", station.along).Set("across", (toTheLeft + 0.75) / (inLine + 0.5));
    }
    return spots;
}

// The main score and the extra ones are set apart. A second leg settled by a shootout gets two
// extra lines, shootout first; a plain match gets an empty text.
void SubstitutionsView::FillScores() {
    const TeamMatch& home = currentMatch->homeTeam->teamMatch;
    const TeamMatch& away = currentMatch->awayTeam->teamMatch;
    std::vector<std::string> otherScores;
    if (currentMatch->DecidedByShootout()) {
        otherScores.push_back(
            Translate("SUBSTITUTES_SHOOTOUT", Score(home.penaltyShootoutGoals, away.penaltyShootoutGoals)));
    }
    if (currentMatch->calEntry.matchType == MatchType::CupSecondLeg) {
        // The first-leg goals are asked for by club in today's home and away order, so both scores
        // on the screen read the same way round.
        otherScores.push_back(Translate("TEAM_FIRST_LEG", Score(currentMatch->GoalsFirstLeg(currentMatch->homeTeam),
                                                                currentMatch->GoalsFirstLeg(currentMatch->awayTeam))));
    }
    Set({{"score", IsBeforeMatch() ? Translate("CUPDRAW_VS") : Score(home.goals, away.goals)},
         {"otherScores", Text::Join(otherScores, "\n")}});
}

void SubstitutionsView::FillEvents() {
    // The event list runs from oldest to newest, so copying it through reverse iterators puts the
    // latest event in the top row.
    const std::vector<MatchEvent> newestFirst(currentMatch->eventList.rbegin(), currentMatch->eventList.rend());
    SetRows("events", newestFirst, [](const MatchEvent& event) -> Row {
        const ConfigManager& style = *ConfigManager::instance;
        return {{"icon", GetSprite(event.eventType)},
                {"description", event.GetTextDescription(false, false)},
                {"color", event.isHome ? style.MatchEvent_Home_Color : style.MatchEvent_Away_Color},
                {"gameTime", fmt::format("{0}'", event.gameTime)},
                {"goals", event.ShowGoals() ? event.GetGoalsDescription(false) : ""}};
    });
}
