/*
 * Keeps a club's names, its bond with a coach, and two maps keyed by competition, one of season
 * records and one of divisions. Look-ups by type, calendar day or division first settle on a
 * competition and then read a map, handing null on when nothing is found. The two maps are filled
 * and emptied by separate calls, so entering a competition does not by itself give the club a
 * division there. The casts to `Team` hold only because no other class derives from this one.
 */
#include "model/club/TeamBase.h"

#include <stdexcept>

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "platform/Text.h"

// Only a club still without a short name gets one here, so a later rename leaves the short name
// alone.
void TeamBase::SetName(std::string_view newName) {
    if (shortName.empty()) {
        SetShortName(newName);
    }
    name.Set(newName, TEAM_NAME_LENGTH_MAX);
}

// An empty text is ignored, so a short name once set cannot be cleared this way.
void TeamBase::SetShortName(std::string_view newName) {
    if (!newName.empty()) {
        shortName = Text::Left(newName, TEAM_MININAME_LENGTH_MAX);
    }
}

std::string TeamBase::ScreenName() const {
    return Text::Replace(Name(), " ", "\u00A0");
}

void TeamBase::SetCoach(Coach* newCoach) {
    auto* club = static_cast<Team*>(this);
    // The old coach is released only while he still points here; if he has joined another club,
    // that link must survive. Passing the present coach again releases and rejoins him, which
    // restarts his count of matches.
    if (coach != nullptr && coach->MyTeam() == club) {
        coach->SetMyTeam(nullptr);
    }
    ResetMorale();
    coach = newCoach;
    if (coach != nullptr) {
        coach->SetMyTeam(club);
        // Must follow the assignment of `coach`, since the length depends on whether the club is
        // human. Without a coach the length stays as it was.
        club->SetHistoryDataLength();
    }
}

// Mends the coach's side of the link and takes the club's side as right. `Coach::CheckTeamPointer`
// is the opposite check, made from the coach.
void TeamBase::CheckCoachTeamPointer() {
    if (coach != nullptr) {
        coach->SetMyTeam(static_cast<Team*>(this));
    }
}

bool TeamBase::HasHumanCoach() const {
    return coach != nullptr && coach->human;
}

bool TeamBase::HasPresentCoach(SimulationFlag simulationFlag) const {
    return coach != nullptr && coach->Present(simulationFlag);
}

void TeamBase::ChangeMorale(int delta) {
    // The sum is made in 64 bits, so that a huge delta cannot overflow before the limits apply.
    // With morale at 95, a delta of 10 gives 105 and is cut to 100.
    morale = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{morale} + delta, TEAM_MORALE_MIN, TEAM_MORALE_MAX));
}

void TeamBase::SetTargetPlayerSkill(int skill) {
    targetPlayerSkill = std::clamp(skill, PLAYER_SKILL_MIN, PLAYER_SKILL_MAX);
}

void TeamBase::UpdateTotalSalaries() {
    totalSalaries = players.TotalSalaries();
}

ListOfCompetitions TeamBase::MyCompetitions() const {
    ListOfCompetitions competitions;
    for (const auto& [competition, record] : competitionData) {
        competitions.Add(competition);
    }
    return competitions;
}

Competition* TeamBase::FindCompetition(CompetitionType competitionType) const {
    for (const auto& [competition, record] : competitionData) {
        if (competition->competitionType == competitionType) {
            return competition;
        }
    }
    return nullptr;
}

Competition* TeamBase::FindCompetition(const GlobalCalendarEntry& day) const {
    // A competition named by the day is returned even if the club is not entered in it; the record
    // look-up then answers null.
    return day.competition != nullptr ? day.competition : FindCompetition(day.competitionType);
}

void TeamBase::AddCompetition(Competition* competition) {
    if (competitionData.Find(competition) != nullptr) {
        throw std::logic_error(fmt::format("TeamBase.AddCompetition(): '{0}' is entered already.", Name()));
    }
    // The subscript creates the record, so the check for an existing entry has to come first.
    competitionData[competition].Reset();
}

void TeamBase::RemoveCompetition(const Competition* competition) {
    competitionData.Remove(competition);
}

TeamCompetitionData* TeamBase::CompetitionData(const Division* division) {
    return division != nullptr ? CompetitionData(division->MyCompetition()) : nullptr;
}

TeamCompetitionData* TeamBase::CompetitionData(CompetitionType competitionType) {
    return CompetitionData(FindCompetition(competitionType));
}

TeamCompetitionData* TeamBase::CompetitionData(const GlobalCalendarEntry& day) {
    return CompetitionData(FindCompetition(day));
}

void TeamBase::ResetCompetitionData() {
    // Only the contents are cleared; the club stays entered in the same competitions.
    for (auto& [competition, record] : competitionData) {
        record.Reset();
    }
}

void TeamBase::RemoveFromCup(const Competition* competition) {
    if (TeamCompetitionData* record = CompetitionData(competition)) {
        // The record stays after elimination, so its goals still count in `TotalSeasonGoals`.
        record->isInCup = IsInCup::Eliminated;
    }
}

int TeamBase::TotalSeasonGoals() const {
    int goals = 0;
    for (const auto& [competition, record] : competitionData) {
        goals += record.goalsFor;
    }
    return goals;
}

Division* TeamBase::GetLeagueDivision(CompetitionType competitionType) const {
    return MyDivision(FindCompetition(competitionType));
}

std::string TeamBase::GetDivisionName(const Competition* competition) const {
    const Division* division = MyDivision(competition);
    return division != nullptr ? division->GetName() : std::string();
}

std::string TeamBase::GetLeagueDivisionName(CompetitionType competitionType) const {
    return GetDivisionName(FindCompetition(competitionType));
}

bool TeamBase::IsOutsideNationalLeagues() const {
    // Goes by divisions, not by entries: a club without any division counts as outside.
    return std::ranges::none_of(myDivisions, [](const auto& entry) {
        return entry.competition->competitionType == CompetitionType::NationalLeague;
    });
}

void TeamBase::AddDivision(Competition* competition, Division* division) {
    if (MyDivision(competition) != nullptr) {
        throw std::logic_error(fmt::format("TeamBase.AddDivision(): '{0}' has a division there already.", Name()));
    }
    myDivisions[competition] = division;
}

void TeamBase::AddDivision(Division* division) {
    AddDivision(division->MyCompetition(), division);
}

void TeamBase::RemoveDivision(const Division* division) {
    // Removal goes by competition, so whichever division is stored for it is dropped.
    myDivisions.Remove(division->MyCompetition());
}
