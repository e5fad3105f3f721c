/*
 * Keeps a division's clubs in a list whose order carries the result of the season, and notes each
 * arrival and departure on the club too. ComputeTeamsLeaguePosition sorts and numbers the list; at
 * the season's end SwapTeams and ExchangeTeams take clubs from its end and append the newcomers.
 * GetStandingsPositionTypes tells beforehand which places those moves will affect. Names are built
 * on first request and kept until the language changes.
 */
#include "model/competition/Division.h"

#include <stdexcept>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/world/Country.h"
#include "model/world/Region.h"
#include "platform/Numbers.h"
#include "services/LanguageController.h"

namespace {

std::string Letter(int divisionNumber) {
    // Counts from 1: 1 gives A, 2 gives B, and 26, the last that is a letter, gives Z.
    return {static_cast<char>('A' - 1 + divisionNumber)};
}

/// Whose levels the divisions are.
std::string OwnerName(const Competition* competition) {
    switch (competition->competitionType) {
        case CompetitionType::NationalLeague:
            return competition->country->GetName();
        case CompetitionType::RegionalLeague:
            return competition->region->GetName();
        default:
            return competition->GetName();
    }
}

void TellCoach(const Team* team, CoachEventType eventType, Division* division) {
    team->MyCoach()->AddEvent(eventType, division->MyCompetition(), {.division = division});
}

}  // namespace

Division::Division(Competition* ofCompetition, int divisionNumber)
    : number(divisionNumber),
      structure(ofCompetition->configuration.divisionStructure),
      namesRule(ofCompetition->configuration.divisionNamesRule),
      competition(ofCompetition) {}

void Division::SetCompetition(Competition* newCompetition) {
    // Setting the same competition again is allowed, but a division that has one can't be reset to
    // null.
    if (competition != nullptr && competition != newCompetition) {
        throw std::logic_error("Competition already set for division.");
    }
    competition = newCompetition;
}

void Division::AddTeam(Team* team) {
    InsertTeam(teams.Count(), team);
}

void Division::InsertTeam(int index, Team* team) {
    team->AddDivision(this);
    teams.Insert(index, team);
}

void Division::RemoveTeam(Team* team) {
    if (teams.Remove(team)) {
        team->RemoveDivision(this);
    }
}

void Division::RemoveAllTeams() {
    // Each club goes through RemoveTeam so that it drops its own note of the division; emptying
    // the list alone would leave those notes behind.
    while (!teams.IsEmpty()) {
        RemoveTeam(teams.Last());
    }
}

void Division::SwapTeams(Division* withDivision, int numTeams) {
    // As many go up as come down, so both divisions keep their size, and the smaller one limits
    // the number.
    const int count = std::min({numTeams, withDivision->teams.Count(), teams.Count()});
    ListOfTeams relegated;
    for (int i = 0; i < count; ++i) {
        relegated.Add(teams.Last());
        RemoveTeam(teams.Last());
    }
    for (int i = 0; i < count; ++i) {
        Team* promoted = withDivision->teams[0];
        withDivision->RemoveTeam(promoted);
        AddTeam(promoted);
        TellCoach(promoted, CoachEventType::DivisionUp, this);
    }
    // Held back until the promoted clubs are out, or teams[0] would pick these up again. They were
    // collected from the last place upwards, so inserting each at the front restores their order:
    // D, then C, ends as C, D.
    for (Team* team : relegated) {
        withDivision->InsertTeam(0, team);
        TellCoach(team, CoachEventType::DivisionDown, withDivision);
    }
}

void Division::ExchangeTeams(ListOfTeams& waitingTeams, int numTeams) {
    waitingTeams.SortByHumanAndSkillDesc();
    const int count = std::min({numTeams, waitingTeams.Count(), teams.Count()});
    for (int i = 0; i < count; ++i) {
        // The index stays the same while the clubs behind it move up: with 10 clubs and 2 to go,
        // index 8 is the ninth club and then the former tenth. Newcomers are appended behind them
        // and stay.
        Team* excluded = teams[teams.Count() - count];
        RemoveTeam(excluded);
        // Goes behind those already waiting. As count is no more than their number at the start,
        // an excluded club isn't let straight back in.
        waitingTeams.Add(excluded);
        TellCoach(excluded, CoachEventType::Excluded, this);

        Team* admitted = waitingTeams[0];
        waitingTeams.RemoveAt(0);
        AddTeam(admitted);
        TellCoach(admitted, CoachEventType::DivisionUp, this);
    }
}

bool Division::ContainsTeam(const Team* team) const {
    return teams.Contains(team);
}

bool Division::HasHumanCoach() const {
    return teams.HasHumanCoach();
}

bool Division::HasPresentCoach(SimulationFlag simulationFlag) const {
    return teams.HasPresentCoach(simulationFlag);
}

bool Division::AcceptsHumanCoaches() const {
    return competition->competitionType == CompetitionType::NationalLeague;
}

std::string Division::GetName() const {
    if (!name.empty()) {
        return name;
    }
    if (structure == DivisionStructure::Groups) {
        name = Translate("DIVISION_NAME_GROUP_FULL", competition->GetName(), DivisionNumberString());
    } else {
        const std::string owner =
            structure == DivisionStructure::Hierarchic ? OwnerName(competition) : competition->GetName();
        name = Translate("DIVISION_NAME_HIERARCHIC_FULL", owner, DivisionNumberString(), Letter(number));
    }
    return name;
}

std::string Division::GetShortName() const {
    if (shortName.empty()) {
        shortName = namesRule == DivisionNamesRule::Group ? Translate("DIVISION_NAME_GROUP_SHORT", Letter(number))
                                                          : Translate("DIVISION_NAME", number, Letter(number));
    }
    return shortName;
}

std::string Division::DivisionNumberString() const {
    return namesRule == DivisionNamesRule::Group ? Letter(number) : std::to_string(number);
}

void Division::LanguageChanged() {
    // Rebuilt when next asked for, by which time the country has its new name too.
    name.clear();
    shortName.clear();
}

int Division::GetTargetSkillForPosition(int position) const {
    // Place 1 gets the full target. From 50 with a drop of 2.5, place 4 gets 50 - 7.5 = 42.5, cut
    // to 42, unless a skill limit applies.
    const double skill = targetSkillFirst - deltaSkillByPosition * (position - 1);
    return std::clamp(TruncateToInt(skill), PLAYER_SKILL_MIN, PLAYER_SKILL_MAX);
}

std::vector<StandingsPositionType> Division::GetStandingsPositionTypes(int position) const {
    if (position <= 0) {
        return {StandingsPositionType::NoChange};
    }
    const bool isTop = this == competition->divisions.At(0);
    const int swapping = competition->NumTeamsSwapping();
    // The last division sends down only as many clubs as wait to come in.
    const int goingDown =
        this == competition->divisions.Last() ? std::min(competition->supernumeraryTeams.Count(), swapping) : swapping;

    std::vector<StandingsPositionType> types;
    // With 18 clubs and 3 going down, places 16 to 18 lie beyond 15. Relegation is tested first,
    // so in a very small division it wins over promotion.
    if (position > teams.Count() - goingDown) {
        types.push_back(StandingsPositionType::Relegation);
    } else if (!isTop && position <= swapping) {
        types.push_back(StandingsPositionType::Promotion);
    }
    // The list holds one entry per qualifying place, so its length is the last place that
    // qualifies.
    if (isTop && position <= std::ssize(competition->GetQualifyingTeams())) {
        types.push_back(StandingsPositionType::Qualification);
    }
    return types.empty() ? std::vector{StandingsPositionType::NoChange} : types;
}

void Division::BeginSeason() {
    for (int i = 0; i < teams.Count(); ++i) {
        teams[i]->SetLeagueRoundPositions(this, i);
    }
}

void Division::ComputeTeamsLeaguePosition() {
    teams.SortBySeasonPoints(competition);
    for (int i = 0; i < teams.Count(); ++i) {
        // This number outlasts a reordering of the list for pairing; the end of the season sorts
        // by it to get the table back.
        teams[i]->CompetitionData(competition)->leaguePosition = i + 1;
    }
}

void Division::PostDay() {
    ComputeTeamsLeaguePosition();
}
