#pragma once

#include <cstdint>

#include "model/object/ZubList.h"
#include "model/player/PlayerEnums.h"
#include "model/player/PlayerSearchOptions.h"

class Competition;
class Player;
class Team;

/// A list of players: a squad, a bench, the result of a search. A squad knows its club and keeps that club's counters,
/// salary total and player links in step with every change. A copy of a squad is an ordinary list.
class ListOfPlayers : public ZubList<Player> {
public:
    ListOfPlayers() = default;
    ListOfPlayers(std::initializer_list<Player*> players) : ZubList(players) {}
    ListOfPlayers(const ListOfPlayers& other) : ZubList(other) {}
    ListOfPlayers(ListOfPlayers&& other) noexcept;
    /// The first `maxSize` players of the other list (0: all), leaving out the injured and suspended if asked to.
    ListOfPlayers(const ListOfPlayers& other, int maxSize, bool onlyAvailable);
    /// Takes over the other list's players, never its club.
    ListOfPlayers& operator=(const ListOfPlayers& other);
    ListOfPlayers& operator=(ListOfPlayers&& other) noexcept;
    ~ListOfPlayers() = default;

    /// Makes this the club's squad. The players already in it are taken as counted.
    void SetMyTeam(Team* team) { myTeam = team; }

    void Add(Player* player) { Insert(Count(), player); }
    void Insert(int index, Player* player);
    void Set(int index, Player* player);
    bool Remove(const Player* player);
    void RemoveAt(int index);
    void Clear();
    void RemoveNullPlayers();
    void RemovePlayers(const ListOfPlayers& otherList);
    void ChangePlayers(int first, int second) { Swap(first, second); }

    Player* GetFirstPlayerByPosition(PlayerPosition position) const;
    ListOfPlayers GetPlayersByPosition(PlayerPosition position) const;
    std::int64_t TotalSalaries() const;
    /// The first `maxSize` players that fit the search and that `excludeTeam` could buy from a computer club.
    ListOfPlayers GetPlayersBySearch(const PlayerSearchOptions& searchOptions, const Team* excludeTeam,
                                     int maxSize) const;

    void BeginSeason();
    void EndOfSeason();
    void PostDay();
    void PostMatch(Competition* competition, int targetPlayerSkill, bool skillChangeRestricted);
    void ResetMatch();
    void ComputePlayerLoss();

    /// Keepers first; by name within a position.
    void SortByPosition();
    /// Best first.
    void SortBySkill();
    void SortByGoalSkillDesc();
    void SortByBestOfferDesc();
    /// The player his club would miss least comes first.
    void SortByPlayerLoss();
    void SortBySeasonGoalsDesc(const Competition* competition);
    void SortByHistoryGoalsDesc();
    void SortByPlayerSearchOptions(PlayerSearchOptions::PlayerSearchSortCriteria sortCriteria);

private:
    Team* myTeam = nullptr;  ///< The club whose squad this is. Not saved.
};
