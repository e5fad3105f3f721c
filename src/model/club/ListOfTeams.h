#pragma once

#include <cstdint>

#include "model/coach/SimulationFlag.h"
#include "model/competition/CompetitionTypes.h"
#include "model/object/ZubList.h"

class Competition;
class Player;
class Team;
struct GlobalCalendarEntry;

/// What weighs a club in a random draw.
enum class TeamWeightCriteria { None, InternationalCupSelection, AverageSkill };

/// A list of clubs, with the orders the game is built on: the league table, the cup draw and the pairing of a round.
/// An order that names a competition expects every club to be entered in it.
class ListOfTeams : public ZubList<Team> {
public:
    using ZubList::ZubList;

    void AddTeams(const ListOfTeams& other);

    /// The club at place `pos` in the pairing of the round with that index, or null.
    Team* FindTeamByLeagueRoundPosition(const Competition* competition, int index, int pos) const;
    ListOfTeams GetAllNonHumanTeams() const;
    ListOfTeams GetTeamsForHumanCoaches() const;
    ListOfTeams GetAllPresentCoach(SimulationFlag simulationFlag) const;
    ListOfTeams GetAllTeamsWithThisCompetitionWon(const Competition* competition) const;
    ListOfTeams GetAllTeamsWithThisCompetitionWonSorted(const Competition* competition) const;

    bool HasHumanCoach() const;
    bool HasPresentCoach(SimulationFlag simulationFlag) const;
    /// Some club of the list may.
    bool CanBuyPlayer(const Player* player, std::int64_t price) const;
    int NumBankTransactions() const;
    int NumTicketIncomeEntries() const;

    void BeginSeason();
    void EndOfSeason();
    void ResetMatch();
    void PostDay();
    void SetHistoryDataLength();
    void CheckCoachTeamPointers();
    void SubtractOneFromCoachStartingIndex();
    /// Spreads target skills over a country's clubs, from the strongest down.
    void ComputeTargetSkills(int targetSkillFirst);

    /// The league table.
    void SortBySeasonPoints(const Competition* competition);
    void SortByLeaguePosition(const Competition* competition);
    /// Playing clubs first, in the order of the draw; then the rest.
    void SortByCupOrder(const Competition* competition);
    /// Puts the clubs that meet in that round next to each other, home club first.
    void SortByLeagueRoundPosition(const Competition* competition, int roundIndex);
    void SortByLeagueRoundPosition(CompetitionType competitionType, int roundIndex);
    void SortByLeagueRoundPosition(const GlobalCalendarEntry& day, int roundIndex);
    void SortByInitOrder(bool includeRegionCode);
    void SortByInitLevelDesc();
    void SortByAverageSkillDesc();
    void SortByHumanAndSkillDesc();
    void SortByCompetitionWonTimes(const Competition* competition);
    ListOfTeams& SortByName();
    ListOfTeams& SortByCountryRegionName();

    // The keys of the league table: negative when the first club stands higher, 0 when they are level.
    static int CompareByPoints(const Team* first, const Team* second, const Competition* competition);
    static int CompareByGoalDiference(const Team* first, const Team* second, const Competition* competition);
    static int CompareByGoalsFor(const Team* first, const Team* second, const Competition* competition);
    static int CompareByWins(const Team* first, const Team* second, const Competition* competition);
    static int CompareByLeaguePosition(const Team* first, const Team* second, const Competition* competition);
    static int CompareByID(const Team* first, const Team* second);
};

/// The world's list of every club.
class ListOfAllTeams : public ListOfTeams {
public:
    /// Prepares every club for a new career.
    void Initialize();
};
