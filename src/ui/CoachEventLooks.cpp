/*
 * Chooses pictures, sounds and template rows for events in coaches' careers. A news item can fill
 * more than one line: `LineOf` works out who and what a given line is about, and `FillNewsPrefab`
 * turns that into a row with two team panels. Pictures for podium places depend on the
 * competition, the others on the event type alone.
 */
#include "ui/CoachEventLooks.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/coach/CoachEventNews.h"
#include "model/competition/Competition.h"
#include "platform/Text.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "ui/ClubPictures.h"

namespace {

// Filled and unpacked by position, so a change in the order of the fields must also be made in
// `LineOf` and `FillNewsPrefab`.
struct NewsLine {
    CoachEventType eventType;
    const Coach* coach;
    const Team* club;
    const Team* formerClub = nullptr;
    const char* actionKey = nullptr;
};

bool IsPodiumPlace(CoachEventType eventType) {
    using enum CoachEventType;
    return eventType == CompetitionWon || eventType == CompetitionSecond || eventType == CompetitionThird;
}

NewsLine LineOf(const CoachEventNews& news, int line) {
    using enum CoachEventType;
    if (news.GetNewsType() == CoachNewsType::Resigned) {
        return {Resigned, news.coachFired, news.teamFired, nullptr, "COACH_EVENT_RESIGNED_SHORT"};
    }
    if (news.coachFired != nullptr && line == 1) {
        return {Fired, news.coachFired, news.teamFired, nullptr, "COACH_EVENT_FIRED_SHORT"};
    }
    // The only case with a second club and without a caption, so its row has an empty action and
    // fills both panels.
    if (news.coachInvited != nullptr) {
        return {Invited, news.coachInvited, news.teamFired, news.teamInvited};
    }
    // When someone was fired, the new coach takes over that club; otherwise the club is the one in
    // `teamInvited`.
    const Team* club = news.coachFired != nullptr ? news.teamFired : news.teamInvited;
    return {Hired, news.coachHired, club, nullptr, "COACH_EVENT_HIRED_SHORT"};
}

}  // namespace

std::string GetMessageImage(CoachEventType eventType) {
    switch (eventType) {
        using enum CoachEventType;
        case Hired:
            return "art/events/coachHired";
        case Fired:
            return "art/events/coachFired";
        case Invited:
            return "art/events/coachInvited";
        case Resigned:
            return "art/events/coachResigned";
        case DivisionUp:
            return "art/events/divisionUp";
        // Relegation and exclusion share one picture.
        case DivisionDown:
        case Excluded:
            return "art/events/divisionDown";
        // Podium places land here and give an empty text, because their picture needs the
        // competition. The overload for a `CoachEvent` sends them to `CoachEventImage` instead.
        default:
            return {};
    }
}

std::string GetMessageImage(const CoachEvent& event) {
    return IsPodiumPlace(event.coachEventType) ? CoachEventImage(event.competition, event.coachEventType)
                                               : GetMessageImage(event.coachEventType);
}

std::string CoachEventImage(const Competition* competition, CoachEventType eventType) {
    // A cup, or no competition at all, gives the cup picture whatever the place; only leagues tell
    // first, second and third apart.
    if (competition == nullptr || !competition->IsLeague()) {
        return "art/events/cupWinner";
    }
    switch (eventType) {
        case CoachEventType::CompetitionWon:
            return "art/events/leagueWinner";
        case CoachEventType::CompetitionSecond:
            return "art/events/leagueSecond";
        case CoachEventType::CompetitionThird:
            return "art/events/leagueThird";
        default:
            return {};
    }
}

Sound GetMessageSound(const CoachEvent& event) {
    if (event.coachEventType == CoachEventType::DivisionUp) {
        return Sound::DivisionUp;
    }
    // First, second and third place share the winner's sound.
    return IsPodiumPlace(event.coachEventType) ? Sound::Winner : Sound::None;
}

Row FillNewsPrefab(const CoachEventNews& news, int line) {
    // The coach can be null, for instance on the second line of a firing with no successor. The
    // row then has a blank name in the standard colour.
    const auto [eventType, coach, club, formerClub, actionKey] = LineOf(news, line);
    return {{"coach", coach ? coach->Name() : ""},
            {"coachColor", coach ? GetCoachTextColor(coach) : ConfigManager::instance->COLOR_COACH_STANDARD},
            {"icon", GetMessageImage(eventType)},
            {"action", actionKey ? Text::ToUpper(Translate(actionKey)) : ""},
            {"panel1", FillTeamPanel(club)},
            {"panel2", FillTeamPanel(formerClub)}};
}

// Gives the same four keys with or without a team, so a panel without a club is filled with blanks
// and the template still finds each value.
Row FillTeamPanel(const Team* team) {
    if (team == nullptr) {
        return {{"name", ""}, {"division", ""}, {"color", Color()}, {"textColor", Color()}};
    }
    return {{"name", Text::ToUpper(team->ShortName())},
            {"division", team->GetCountryAndNationalDivision()},
            {"color", team->backgroundColor},
            {"textColor", team->textColor}};
}
