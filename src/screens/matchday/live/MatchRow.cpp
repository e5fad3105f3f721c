/*
 * Supplies the fields of one match row on the live screen and tells whether they need redrawing.
 * Fields reads the match afresh on each call, while Refresh compares a small stamp of the match
 * with the one kept from the last call. A new field that can change during play must therefore
 * have its source covered by the stamp, or its row will not be redrawn on time.
 */
#include "screens/matchday/live/MatchRow.h"

#include "model/club/Team.h"
#include "model/competition/Division.h"
#include "model/match/Match.h"
#include "services/ConfigManager.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"

namespace {

Row ClubFields(const Match* match, bool isHome) {
    const Team* team = match->Side(isHome);
    return {{"name", team->ShortName()},
            {"color", team->backgroundColor},
            {"textColor", team->textColor},
            {"goals", GetGoalsString(match, isHome)},
            {"goalsColor", GetGoalTextColor(team)},
            {"goalsBackground", GetGoalBackgroundColor(team)},
            {"redCard", team->teamMatch.hasRedCard ? GetSprite(MatchEventType::RedCard) : ""}};
}

}  // namespace

Row MatchRow::Fields() const {
    const ConfigManager& style = *ConfigManager::instance;
    const bool soldOut = match->attendance == match->homeTeam->stadium.NumberSeats();
    // Null either because the match has its events hidden or because it has none to print; the
    // three event fields below then come out empty or false.
    const MatchEvent* event = match->skipDisplayEvents ? nullptr : match->GetLastPrintableEvent();
    return {{"section", match->division && !match->IsKnockOut() ? match->division->GetShortName() : ""},
            {"highlighted", match->HasHumanCoach()},
            {"spectators", match->attendance / 1000},
            {"spectatorsColor", soldOut ? style.COLOR_STADIUM_FULL : style.COLOR_STADIUM_EMPTY},
            {"home", ClubFields(match, true)},
            {"away", ClubFields(match, false)},
            {"eventText", event ? event->GetTextDescription(true, true) : ""},
            {"eventIcon", event ? GetSprite(event->eventType) : ""},
            {"eventIsHome", event && event->isHome}};
}

bool MatchRow::Refresh() {
    // The new stamp is stored as the old one is handed back, so a change is reported once and a
    // second call straight after returns false.
    const Stamp before = std::exchange(stamp, TakeStamp());
    return before != stamp;
}

// Whatever changes a score adds an event or changes the type of the last one.
MatchRow::Stamp MatchRow::TakeStamp() const {
    // The count catches a new event and the type catches a last event that is altered in place.
    // The shootout status and the hidden flag are included because they can change without any new
    // event.
    const std::vector<MatchEvent>& events = match->eventList;
    return {static_cast<int>(events.size()), events.empty() ? 0 : static_cast<int>(events.back().eventType),
            static_cast<int>(match->homeTeam->teamMatch.penaltyShootoutStatus), match->skipDisplayEvents ? 1 : 0};
}
