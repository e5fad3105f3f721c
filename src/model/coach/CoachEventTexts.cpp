// The words for what happens to coaches: announcements, history rows, prize lines and news.

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/coach/CoachEventNews.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"

namespace {

using enum CoachEventType;

// The key follows what EnumName returns for the type, so renaming an enumerator can detach it from
// its texts.
std::string Key(CoachEventType type, std::string_view ending = {}) {
    return fmt::format("COACH_EVENT_{0}{1}", EnumName(type), ending);
}

// These types are described by the club in the event's parameters.
bool IsChangeOfJob(CoachEventType type) {
    return type == Hired || type == Fired || type == Invited || type == Resigned;
}

bool IsChangeOfDivision(CoachEventType type) {
    return type == DivisionUp || type == DivisionDown || type == Excluded;
}

bool IsPodiumPlace(CoachEventType type) {
    return type == CompetitionWon || type == CompetitionSecond || type == CompetitionThird;
}

/// For divisions and competitions; empty for none.
std::string TitleOf(const ZubObject* object) {
    return object != nullptr ? object->GetName() : std::string();
}

/// For coaches and clubs; empty for none.
std::string NameOf(const auto* named) {
    return named != nullptr ? named->Name() : std::string();
}

// A club outside the national leagues is placed by its country and national division instead. No
// club gives an empty text, so callers need not check.
std::string LeagueOf(const Team* team) {
    if (team == nullptr) {
        return {};
    }
    return team->IsOutsideNationalLeagues() ? team->GetCountryAndNationalDivision()
                                            : team->GetLeagueDivisionName(CompetitionType::NationalLeague);
}

// Podium places and top scorers have keys of their own that do not follow the enumerator's name.
// Changes of job or division take the short form, and the rest, such as Started, use the plain
// key.
std::string EventColumnKey(CoachEventType type) {
    switch (type) {
        case CompetitionWon:
            return "COACH_EVENT_WINNER_SHORT";
        case CompetitionSecond:
            return "COACH_EVENT_SECOND_SHORT";
        case CompetitionThird:
            return "COACH_EVENT_THIRD_SHORT";
        case BestScorer:
            return "COACH_EVENT_BESTSTRIKER";
        default:
            return Key(type, IsChangeOfJob(type) || IsChangeOfDivision(type) ? "_SHORT" : "");
    }
}

}  // namespace

std::string CoachEvent::GetTitleText() const {
    return Translate(Key(coachEventType, "_TITLE"));
}

// The arguments are matched to the text by position, so their order must agree with the
// translations. Changes of division pass the division before the competition, podium places pass
// the competition and the prize, and other types pass the coach's name alone.
std::string CoachEvent::GetMessageText(const std::string& coachName) const {
    const std::string key = Key(coachEventType, "_MESSAGE");
    if (IsChangeOfDivision(coachEventType)) {
        return Translate(key, coachName, TitleOf(parameters.division), TitleOf(competition));
    }
    if (IsPodiumPlace(coachEventType)) {
        return Translate(key, coachName, TitleOf(competition), Util::MoneyString(prizeMoney));
    }
    return Translate(key, coachName);
}

// The Event column has a text for each type, while the Desc column is filled for divisions and
// podium places and stays empty for changes of job and top scorers. Started is the exception and
// shows the same text in both columns.
std::string CoachEvent::GetShortDescription(CoachEventShortDescription description, bool lineBreaks) const {
    if (description == CoachEventShortDescription::Event || coachEventType == Started) {
        return Translate(EventColumnKey(coachEventType));
    }
    if (IsChangeOfDivision(coachEventType)) {
        return TitleOf(parameters.division);
    }
    // lineBreaks matters here alone, where a competition name is shown.
    return IsPodiumPlace(coachEventType) && competition != nullptr ? competition->GetName(lineBreaks) : std::string();
}

std::string CoachEvent::GetTransactionText() const {
    // A top scorer has separate texts with and without the player, so that a missing player leaves
    // no gap in the sentence. Without a competition he falls through to the general text below,
    // with an empty title.
    if (coachEventType == BestScorer && competition != nullptr) {
        return parameters.player != nullptr ? Translate("COACH_EVENT_BESTSCORER_COMPETITION_PLAYER",
                                                        competition->GetName(), parameters.player->Name())
                                            : Translate("COACH_EVENT_BESTSCORER_COMPETITION", competition->GetName());
    }
    return Translate(Key(coachEventType), TitleOf(competition));
}

// Names the club or division when the event has one and otherwise uses the general "_GEN" text, so
// an event without its parameters still gives a whole sentence.
std::string CoachEvent::GetFullDescription() const {
    if (IsChangeOfJob(coachEventType)) {
        return parameters.team != nullptr ? Translate(Key(coachEventType), parameters.team->Name())
                                          : Translate(Key(coachEventType, "_GEN"));
    }
    if (IsChangeOfDivision(coachEventType)) {
        return parameters.division != nullptr ? Translate(Key(coachEventType, "_TO"), parameters.division->GetName())
                                              : Translate(Key(coachEventType, "_GEN"));
    }
    switch (coachEventType) {
        case CompetitionWon:
            return Translate("COACH_EVENT_LEAGUEWON_TITLE");
        case CompetitionSecond:
            return Translate("COACH_EVENT_LEAGUESECOND");
        case CompetitionThird:
            return Translate("COACH_EVENT_LEAGUETHIRD");
        // Reached by Started, BestScorer and match results, which read the same here as on a bank
        // statement.
        default:
            return GetTransactionText();
    }
}

// The type decides the sentence and which links it names. NameOf and LeagueOf turn a null link
// into an empty text, so incomplete news, such as a line read back with an unknown id, can still
// be shown.
std::string CoachEventNews::GetDescription() const {
    switch (GetNewsType()) {
        case CoachNewsType::Fired:
            return Translate("COACHNEWS_FIRED", NameOf(coachFired), NameOf(teamFired), LeagueOf(teamFired));
        case CoachNewsType::Resigned:
            return Translate("COACHNEWS_RESIGNED", NameOf(coachFired), NameOf(teamFired), LeagueOf(teamFired));
        // No coach was fired here, so the sentence starts with the club that gains the coach. The
        // league belongs to the club he leaves.
        case CoachNewsType::Invited:
            return Translate("COACHNEWS_INVITED", NameOf(teamFired), NameOf(coachInvited), NameOf(teamInvited),
                             LeagueOf(teamInvited));
        case CoachNewsType::Hired:
            return Translate("COACHNEWS_HIRED", NameOf(teamInvited), NameOf(coachHired));
        case CoachNewsType::FiredNotInvited:
            return Translate("COACHNEWS_FIREDNOTINVITED", NameOf(coachFired), NameOf(teamFired), NameOf(coachHired));
        // The last name is the coach who fills the post the invited one leaves; it is empty when
        // the news names no such coach.
        case CoachNewsType::FiredInvited:
            return Translate("COACHNEWS_FIREDINVITED", NameOf(coachFired), NameOf(teamFired), NameOf(coachInvited),
                             NameOf(teamInvited), NameOf(coachHired));
    }
    // The cases cover the whole enum, so this is reached just for a value outside it.
    return {};
}
