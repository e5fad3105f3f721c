#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "model/club/ListOfTeams.h"
#include "model/coach/ListOfCoaches.h"
#include "model/competition/ListOfCompetitions.h"
#include "model/competition/ListOfDivisions.h"
#include "model/match/ListOfMatches.h"
#include "model/match/MatchSounds.h"
#include "model/object/OwningList.h"
#include "model/player/ListOfPlayers.h"
#include "model/world/GameProperties.h"
#include "model/world/WorldStructureLists.h"

struct Account;

/// Everything a career consists of. The world owns its clubs, players, coaches and competitions (make them with
/// `allTeams.Create(...)` and the like); all other lists and links point at what it owns.
///
/// The rules reach the running career through `instance`. A load reads into a second world, makes that the instance
/// for as long as it relinks (`World::Scope`), and on success swaps the two careers.
class World {
public:
    /// The first world made, until it is destroyed.
    static inline World* instance = nullptr;

    /// Makes another world the instance while it lives.
    class Scope {
    public:
        explicit Scope(World& world) : previous(std::exchange(instance, &world)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { instance = previous; }

    private:
        World* previous;
    };

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World();

    /// Exchanges the properties and all lists. Objects keep their addresses.
    void SwapCareer(World& other);
    /// Destroys every object, and empties the histories and the calendar that point at them.
    void ClearData();

    // Indexed look-ups; null for an unknown id.
    Team* FindTeamByID(std::int64_t id) const;
    Player* FindPlayerByID(std::int64_t id) const;
    Coach* FindCoachByID(std::int64_t id) const;

    /// Clubs in one division of a league of that type, as chosen for this career.
    int TeamsPerDivision(CompetitionType competitionType) const;

    /// Books a transfer for both clubs. The player moves at the end of the day, in `TransferPlayers`.
    void PlayerTraded(Player* player, Team* fromTeam, Team* toTeam, std::int64_t price, std::int64_t newSalary);
    /// Moves every player sold today to his buyer, at his new salary.
    void TransferPlayers();

    /// The online account of a human coach. A bare world records none and makes a new one each time.
    virtual std::shared_ptr<Account> GetAccount(const std::string& guid, const std::string& coachName);

    /// The eleven lists that form one object graph in a save file, in their order there. `world` may be const.
    static auto SavedLists(auto& world) {
        return std::tie(world.allCoaches, world.allPlayers, world.allTeams, world.allMatches, world.allDivisions,
                        world.allRegionalFederations, world.allConfederations, world.allRegions, world.allCountries,
                        world.tradedPlayers, world.allCompetitions);
    }

    GameProperties properties;
    OwningList<ListOfAllTeams> allTeams;
    OwningList<ListOfPlayers> allPlayers;
    ListOfPlayers tradedPlayers;  ///< Sold today and still with their old clubs.
    OwningList<ListOfCoaches> allCoaches;
    OwningList<ListOfDivisions> allDivisions;
    /// Today's matches that have not ended. Ended ones stay alive until the next day's are made.
    OwningList<ListOfMatches> allMatches;
    ListOfMatches recordedMatches;  ///< All of today's matches, for the summaries. Not saved.
    OwningList<ListOfCompetitions> allCompetitions;
    OwningList<ListOfCountries> allCountries;
    OwningList<ListOfRegions> allRegions;
    OwningList<ListOfConfederations> allConfederations;
    OwningList<ListOfRegionalFederations> allRegionalFederations;

    MatchSounds matchSounds;  ///< Options of the device: neither saved nor swapped with the career.

private:
    void AddPlayerTransferEvent(Player* player, Team* fromTeam, Team* toTeam, std::int64_t price,
                                std::int64_t newSalary);
};
