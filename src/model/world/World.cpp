/*
 * Holds the objects of a career and carries out what spans several clubs. A sale has two stages:
 * PlayerTraded books it and lists the player in tradedPlayers, and TransferPlayers later moves the
 * listed players who have a buyer. Other classes reach the lists through World::instance to
 * restore their links after a load.
 */
#include "model/world/World.h"

#include "model/world/WorldObjects.h"
#include "platform/Enums.h"

World::World() {
    // Only the first World becomes the instance; another can exist beside it, for example to take
    // part in SwapCareer.
    if (instance == nullptr) {
        instance = this;
    }
}

World::~World() {
    // Destroying a second World leaves the instance in place.
    if (instance == this) {
        instance = nullptr;
    }
}

// World::instance itself does not change, so code that goes through it finds the exchanged career
// at once.
void World::SwapCareer(World& other) {
    std::swap(properties, other.properties);
    std::swap(allTeams, other.allTeams);
    std::swap(allPlayers, other.allPlayers);
    std::swap(tradedPlayers, other.tradedPlayers);
    std::swap(allCoaches, other.allCoaches);
    std::swap(allDivisions, other.allDivisions);
    std::swap(allMatches, other.allMatches);
    std::swap(recordedMatches, other.recordedMatches);
    std::swap(allCompetitions, other.allCompetitions);
    std::swap(allCountries, other.allCountries);
    std::swap(allRegions, other.allRegions);
    std::swap(allConfederations, other.allConfederations);
    std::swap(allRegionalFederations, other.allRegionalFederations);
}

void World::ClearData() {
    properties.globalCalendar.Clear();
    // A new list also restores the default maximum length, which AfterLoad may have replaced with
    // a saved one.
    properties.playerTransferEventList = ZubLimitedList<PlayerTransferEvent>(TRANSFERED_PLAYERS_LENGTH_MAX);
    properties.coachEventNews.Clear();
    properties.favoriteCompetitions.clear();
    // Emptied before the players are destroyed, so it never points to dead ones.
    tradedPlayers.Clear();
    recordedMatches.Clear();
    allMatches.DestroyAll();
    allTeams.DestroyAll();
    allPlayers.DestroyAll();
    allCoaches.DestroyAll();
    allDivisions.DestroyAll();
    allCompetitions.DestroyAll();
    allRegions.DestroyAll();
    allCountries.DestroyAll();
    allRegionalFederations.DestroyAll();
    allConfederations.DestroyAll();
}

Team* World::FindTeamByID(std::int64_t id) const {
    return allTeams.FindByID(id);
}

Player* World::FindPlayerByID(std::int64_t id) const {
    return allPlayers.FindByID(id);
}

Coach* World::FindCoachByID(std::int64_t id) const {
    return allCoaches.FindByID(id);
}

int World::TeamsPerDivision(CompetitionType competitionType) const {
    const int fixedSize = CompetitionConfiguration::ForType(competitionType).teamsPerDivision;
    // A size of 0 means the type has no fixed one; the configuration chosen for this career then
    // decides.
    if (fixedSize != 0) {
        return fixedSize;
    }
    return Calendars::divisionConfigurations[properties.divConfigIndex[EnumIndex(competitionType)]];
}

void World::PlayerTraded(Player* player, Team* fromTeam, Team* toTeam, std::int64_t price, std::int64_t newSalary) {
    fromTeam->PlayerSold(player, price, toTeam);
    toTeam->PlayerBought(player, price, newSalary);
    AddPlayerTransferEvent(player, fromTeam, toTeam, price, newSalary);
    // The player changes squads only when TransferPlayers works through this list.
    tradedPlayers.Add(player);
}

void World::AddPlayerTransferEvent(Player* player, Team* fromTeam, Team* toTeam, std::int64_t price,
                                   std::int64_t newSalary) {
    properties.playerTransferEventList.Add(
        {player, fromTeam, toTeam, price, properties.currentSeasonNumber, newSalary});
}

void World::TransferPlayers() {
    for (Player* player : tradedPlayers) {
        // A player listed twice would move only once, since the first pass clears his buyer.
        if (Team* buyer = player->SoldToTeam()) {
            // He stays marked as sold until he has arrived: both clubs have already counted the move.
            player->MyTeam()->players.Remove(player);
            // Resets nextSalary to 0 while passing on its old value. SetSalary also locks him if
            // he had a salary before.
            player->SetSalary(std::exchange(player->nextSalary, 0));
            buyer->players.Add(player);
            player->SetSoldToTeam(nullptr);
        }
    }
    // Has to wait until the loop is done, because the loop walks this list.
    tradedPlayers.Clear();
}

std::shared_ptr<Account> World::GetAccount(const std::string& guid, const std::string& coachName) {
    // Each call builds a separate Account, and the world keeps none of them.
    return std::make_shared<Account>(Account{.guid = guid, .coachName = coachName});
}
