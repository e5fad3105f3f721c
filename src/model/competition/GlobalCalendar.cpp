/*
 * Gives the days of the season their titles, starts the cup draws and restores links after a load.
 * An entry saves the id of its competition, not the pointer, and PostLoad looks that id up in the
 * world's list, which must be filled by then. The calendar finds today through the world's current
 * day index and takes a day outside the list as the season's end.
 */
#include "model/competition/GlobalCalendar.h"

#include <stdexcept>

#include "model/competition/Competition.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"

namespace {

/// Only the last few knock-out rounds have a name of their own.
std::string KnockOutRoundName(int round) {
    // The round is its number of ties, so 2 * round is the number of clubs: round 16, if it has no
    // name of its own, uses the general text with 16 and 32.
    const std::string ownKey = fmt::format("COMPETITION_FINALPHASE_{0}", round);
    const bool hasOwnName = LanguageController::instance->Translations().contains(ownKey);
    return Translate(hasOwnName ? ownKey : "COMPETITION_FINALPHASE_ALL", round, 2 * round);
}

}  // namespace

GlobalCalendarEntry::GlobalCalendarEntry(MatchType type, CompetitionType ofType, CompetitionPhase phase,
                                         int roundNumber, bool isLast)
    : GlobalCalendarEntry(type, ofType, phase, nullptr, roundNumber, isLast) {}

GlobalCalendarEntry::GlobalCalendarEntry(MatchType type, CompetitionType ofType, CompetitionPhase phase,
                                         Competition* onlyCompetition, int roundNumber, bool isLast)
    : matchType(type),
      competitionType(ofType),
      competition(onlyCompetition),
      competitionID(LinkID(onlyCompetition)),
      competitionPhase(phase),
      round(roundNumber),
      isLastRound(isLast) {}

std::string GlobalCalendarEntry::GetTitle() const {
    // A day of one competition takes that competition's name; a shared day has none set and takes
    // the name of the type.
    const std::string name = competition != nullptr ? competition->GetName() : CompetitionTypeName(competitionType);
    switch (competitionPhase) {
        case CompetitionPhase::Playoffs:
            return Translate("COMPETITION_PLAYOFFS", round);
        case CompetitionPhase::GroupStage:
            return Translate(fmt::format("CALENDAR_ENTRY_DESC_{0}", EnumName(competitionType)), name, round);
        case CompetitionPhase::FinalPhase:
            return name + " " + KnockOutRoundName(round);
    }
    // Reached only by a value outside the enum, since each phase returns above.
    throw std::logic_error("Not implemented. At GlobalCalendarEntry.GetTitle().");
}

std::string GlobalCalendarEntry::ToString() const {
    return fmt::format("[matchType={0}, competitionType={1}, competitionPhase={2}, round={3}]", EnumName(matchType),
                       EnumName(competitionType), EnumName(competitionPhase), round);
}

void GlobalCalendarEntry::CupDraw() const {
    for (Competition* cup : World::instance->allCompetitions) {
        if (cup->competitionType == competitionType) {
            // A cup with fewer than two clubs left returns without a change, so finished cups need
            // no filter here.
            cup->CupDraw(competitionPhase);
        }
    }
}

void GlobalCalendarEntry::PostLoad() {
    competition = World::instance->allCompetitions.FindCompetitionByID(competitionID);
}

std::string GlobalCalendar::CurrentCalendarDayDesc() const {
    const GlobalCalendarEntry* today = At(World::instance->properties.gameDay.currentCalendarDay);
    return today != nullptr ? today->GetTitle() : Translate("ENDOFSEASON_TITLE");
}

void GlobalCalendar::PostLoad() {
    std::ranges::for_each(days, &GlobalCalendarEntry::PostLoad);
}
