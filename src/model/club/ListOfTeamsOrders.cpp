// The orders clubs are put in: the league table, the cup draw, the pairing of a round and the lists of the screens.

#include <functional>
#include <limits>
#include <stdexcept>

#include "model/club/ListOfTeams.h"
#include "model/club/Team.h"
#include "model/competition/GlobalCalendar.h"
#include "model/world/Country.h"
#include "model/world/Region.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace {

// Gives -1, 0 or 1; the last two come from the bool of the second comparison. Only < is needed of
// the type.
int Ascending(auto first, auto second) {
    return first < second ? -1 : second < first;
}

/// Compares one figure of two clubs' records; the higher comes first.
int HigherFirst(const Team* first, const Team* second, const Competition* competition, auto figure) {
    // The clubs are swapped to turn the order round: with 40 points against 35 this compares 35 to
    // 40 and gives -1, so the first club stands higher. std::invoke accepts a pointer to a field
    // as well as a lambda. Both clubs must be entered in the competition, as their records are not
    // checked for null.
    return Ascending(std::invoke(figure, second->CompetitionData(competition)),
                     std::invoke(figure, first->CompetitionData(competition)));
}

/// Orders two links that may be null: missing ones last, the others by `compare`.
template <class T>
int MissingLast(const T* first, const T* second, auto compare) {
    // Covers two nulls as well as the same object twice, so `compare` only gets two different
    // objects that exist.
    if (first == second) {
        return 0;
    }
    if (first == nullptr || second == nullptr) {
        return first == nullptr ? 1 : -1;
    }
    return std::invoke(compare, *first, *second);
}

int CompareNames(const ZubObject& first, const ZubObject& second) {
    return Text::Compare(first.GetName(), second.GetName());
}

// Orders by country, then region, then short name; a later key is looked at only when the earlier
// ones are level.
int CompareByCountryRegionName(const Team& first, const Team& second) {
    const auto championshipRegion = [](const Team& team) {
        // A region counts only where the country plays regional championships. Elsewhere it is
        // taken as missing for every club, so the clubs are level here and go by short name. In a
        // regional country, a club without a region comes after those with one.
        return team.country != nullptr && team.country->playRegional ? team.region : nullptr;
    };
    int order = MissingLast(first.country, second.country, CompareNames);
    if (order == 0) {
        order = MissingLast(championshipRegion(first), championshipRegion(second), CompareNames);
    }
    return order != 0 ? order : Text::Compare(first.ShortName(), second.ShortName());
}

}  // namespace

int ListOfTeams::CompareByPoints(const Team* first, const Team* second, const Competition* competition) {
    return HigherFirst(first, second, competition, &TeamCompetitionData::points);
}

int ListOfTeams::CompareByGoalDiference(const Team* first, const Team* second, const Competition* competition) {
    // A difference of 10 - 4 = 6 ranks above 12 - 8 = 4, although the second club scored more.
    return HigherFirst(first, second, competition,
                       [](const TeamCompetitionData* record) { return record->goalsFor - record->goalsAgainst; });
}

int ListOfTeams::CompareByGoalsFor(const Team* first, const Team* second, const Competition* competition) {
    return HigherFirst(first, second, competition, &TeamCompetitionData::goalsFor);
}

int ListOfTeams::CompareByWins(const Team* first, const Team* second, const Competition* competition) {
    return HigherFirst(first, second, competition, &TeamCompetitionData::matchesWon);
}

int ListOfTeams::CompareByLeaguePosition(const Team* first, const Team* second, const Competition* competition) {
    // Negated, because here the lower number is the better one: place 1 against place 2 gives 1
    // from HigherFirst and so -1 in the end.
    return -HigherFirst(first, second, competition, &TeamCompetitionData::leaguePosition);
}

int ListOfTeams::CompareByID(const Team* first, const Team* second) {
    return Ascending(first->ID(), second->ID());
}

// The first key that differs decides. Two clubs with 30 points and a goal difference of 5 are
// separated by goals scored, then by wins. After that the position each already holds decides, so
// clubs level on everything else keep their places relative to each other. The ID comes last and
// makes the result independent of the order the list was in.
void ListOfTeams::SortBySeasonPoints(const Competition* competition) {
    Sort([competition](const Team* first, const Team* second) {
        for (const auto compare :
             {CompareByPoints, CompareByGoalDiference, CompareByGoalsFor, CompareByWins, CompareByLeaguePosition}) {
            if (const int order = compare(first, second, competition); order != 0) {
                return order < 0;
            }
        }
        return CompareByID(first, second) < 0;
    });
}

void ListOfTeams::SortByLeaguePosition(const Competition* competition) {
    // Checked before sorting, since the sort would follow a null record. The exception therefore
    // leaves the list in its old order.
    if (const Team* stranger =
            FindFirst([=](const Team* team) { return team->CompetitionData(competition) == nullptr; })) {
        Log::Warning("SortByLeaguePosition ERROR");
        throw std::logic_error(
            fmt::format("ListOfTeams.SortByLeaguePosition(): '{0}' is not entered.", stranger->Name()));
    }
    // Stable, because all positions are 0 until the first table of a season.
    std::ranges::stable_sort(items, {},
                             [=](const Team* team) { return team->CompetitionData(competition)->leaguePosition; });
}

void ListOfTeams::SortByCupOrder(const Competition* competition) {
    std::ranges::sort(items, {}, [competition](const Team* team) {
        const TeamCompetitionData* record = team->CompetitionData(competition);
        // Clubs that are not playing get the largest int and so land behind every cup order in
        // use. Their order among themselves is not defined, as this sort is not stable.
        return record->isInCup == IsInCup::Playing ? record->cupOrder : std::numeric_limits<int>::max();
    });
}

void ListOfTeams::SortByLeagueRoundPosition(const Competition* competition, int roundIndex) {
    std::ranges::sort(items, {}, [=](const Team* team) {
        // Lower positions come first; at() throws if the club has no position for that round.
        return team->CompetitionData(competition)->leagueRoundPositions.at(roundIndex);
    });
}

// Each club's record is looked up by type, so the clubs need not be entered in one and the same
// competition.
void ListOfTeams::SortByLeagueRoundPosition(CompetitionType competitionType, int roundIndex) {
    std::ranges::sort(items, {}, [=](Team* team) {
        return team->CompetitionData(competitionType)->leagueRoundPositions.at(roundIndex);
    });
}

void ListOfTeams::SortByLeagueRoundPosition(const GlobalCalendarEntry& day, int roundIndex) {
    // A calendar day either names one competition or, when that is null, stands for a type of
    // competition.
    if (day.competition != nullptr) {
        SortByLeagueRoundPosition(day.competition, roundIndex);
    } else {
        SortByLeagueRoundPosition(day.competitionType, roundIndex);
    }
}

// Orders by country, by region if asked, and then by initial level, highest first. Without the
// region, all clubs of a country are ranked together by level. Clubs without a country come last.
void ListOfTeams::SortByInitOrder(bool includeRegionCode) {
    Sort([includeRegionCode](const Team* first, const Team* second) {
        int order = MissingLast(first->country, second->country, &Country::CompareTo);
        if (order == 0 && includeRegionCode) {
            order = MissingLast(first->region, second->region, &Region::CompareTo);
        }
        return order != 0 ? order < 0 : first->initLevel > second->initLevel;
    });
}

void ListOfTeams::SortByInitLevelDesc() {
    std::ranges::sort(items, std::greater(), &Team::initLevel);
}

void ListOfTeams::SortByAverageSkillDesc() {
    // Reads the stored average, so Team::ComputeAverageSkill must have run since the last change
    // to a squad. Clubs with equal averages come in no defined order.
    std::ranges::sort(items, std::greater(), &Team::averageSkill);
}

void ListOfTeams::SortByHumanAndSkillDesc() {
    // Pairs compare their first part first and true is greater than false: a club with a human
    // coach and skill 40 comes before a computer club with 90.
    std::ranges::sort(items, std::greater(),
                      [](const Team* team) { return std::pair(team->HasHumanCoach(), team->averageSkill); });
}

void ListOfTeams::SortByCompetitionWonTimes(const Competition* competition) {
    std::ranges::sort(items, std::greater(), [=](const Team* team) { return team->competitionsWon.Get(competition); });
}

ListOfTeams& ListOfTeams::SortByName() {
    std::ranges::sort(items, Text::Precedes, &Team::Name);
    return *this;
}

ListOfTeams& ListOfTeams::SortByCountryRegionName() {
    Sort([](const Team* first, const Team* second) {
        // The outer MissingLast deals with null entries in the list itself and puts them at the
        // end; the one inside the comparison deals with a missing country or region.
        return MissingLast(first, second, CompareByCountryRegionName) < 0;
    });
    return *this;
}
