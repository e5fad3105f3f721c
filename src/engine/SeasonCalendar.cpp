// The calendar of a season: the rounds of the national leagues, with the super league and the cups spread between them.

#include <bit>

#include "engine/GameManager.h"
#include "model/world/WorldObjects.h"
#include "platform/Numbers.h"

namespace {

// The entries are numbered 100, 200, 300 and so on.
constexpr int DAY_INDEX_STEP = 100;

using Days = std::vector<GlobalCalendarEntry>;

Days LeagueDays(CompetitionType type) {
    // Everyone meets everyone twice: 10 teams give 2 * 9 = 18 rounds.
    const int numRounds = 2 * (World::instance->TeamsPerDivision(type) - 1);
    Days days;
    for (int round = 1; round <= numRounds; ++round) {
        days.emplace_back(MatchType::League, type, CompetitionPhase::GroupStage, round, round == numRounds);
    }
    return days;
}

/// Two legs for every round but the final.
Days CupDays(CompetitionType type, CompetitionPhase phase, int numTeams) {
    if (numTeams < 2) {
        return {};
    }
    Days days;
    // The field is rounded up to a power of two: 20 teams count as 32, which gives rounds of 16,
    // 8, 4 and 2 ties over two legs, then the final, 9 days in all. The number of ties serves as
    // the round's number, and `PlaysOn` compares it.
    for (int ties = static_cast<int>(std::bit_ceil(static_cast<unsigned>(numTeams))) / 2; ties > 1; ties /= 2) {
        days.emplace_back(MatchType::CupFirstLeg, type, phase, ties, false);
        days.emplace_back(MatchType::CupSecondLeg, type, phase, ties, false);
    }
    days.emplace_back(MatchType::CupSingleLeg, type, phase, 1, true);
    return days;
}

/// The last day goes in at `position`, and each earlier one `step` days before the one after it.
void SpreadBackwards(GlobalCalendar& calendar, const Days& days, float position, float step) {
    // Positions never rise, so each insertion lands at or before the previous one and the days
    // keep their order, even when several share a position.
    for (const GlobalCalendarEntry& day : Days(days.rbegin(), days.rend())) {
        calendar.Insert(TruncateToInt(position), day);
        position = std::max(0.0F, position - step);
    }
}

}  // namespace

void GameManager::StartGlobalCalendar() {
    World& world = *World::instance;
    GlobalCalendar& calendar = world.properties.globalCalendar;
    calendar.Clear();
    AddNationalLeagueCalendarEntries(calendar);
    if (world.properties.playSuperLeague) {
        AddSuperLeagueCalendarEntries(calendar);
    }
    using enum CompetitionType;
    // Each kind of cup is spread over the calendar as it stands by then, including the cups before
    // it, so this order shapes the result.
    for (const CompetitionType type : {NationalCup, InternationalLeague, RegionalLeague}) {
        AddCupCalendarEntries(calendar, type, CompetitionPhase::FinalPhase, false);
    }

    // Numbered only after the last insertion, which would otherwise shift entries away from their
    // index. The teams' calendars come after that.
    for (int position = 0; position < calendar.Count(); ++position) {
        calendar[position].index = (position + 1) * DAY_INDEX_STEP;
    }
    for (Team* team : world.allTeams) {
        team->StartCalendar();
    }
}

void GameManager::AddNationalLeagueCalendarEntries(GlobalCalendar& calendar) {
    for (const GlobalCalendarEntry& day : LeagueDays(CompetitionType::NationalLeague)) {
        calendar.Add(day);
    }
}

void GameManager::AddSuperLeagueCalendarEntries(GlobalCalendar& calendar) {
    const Days days = LeagueDays(CompetitionType::SuperLeague);
    SpreadBackwards(calendar, days, Single(calendar.Count() - 1), Single(days.size()) / Single(calendar.Count()));
}

void GameManager::AddCupCalendarEntries(GlobalCalendar& calendar, CompetitionType competitionType,
                                        CompetitionPhase competitionPhase, bool startOfSeason) {
    if (competitionPhase != CompetitionPhase::FinalPhase) {
        return;
    }
    // The largest cup of the kind decides how many days there are; smaller ones join at a later
    // round.
    int mostTeams = 0;
    for (const Competition* cup : World::instance->allCompetitions) {
        if (cup->competitionType == competitionType) {
            mostTeams = std::max(mostTeams, cup->PhaseTeams(competitionPhase).Count());
        }
    }
    const Days days = CupDays(competitionType, competitionPhase, mostTeams);
    if (!days.empty()) {
        // With 38 entries and 9 days the step is about 4.2: the final goes to the very end, the
        // day before it to 33, then 29. At the start of a season the span is 0 and all days go to
        // the front, still in order.
        const float span = startOfSeason ? 0 : Single(calendar.Count());
        SpreadBackwards(calendar, days, span, span / Single(days.size()));
    }
}
