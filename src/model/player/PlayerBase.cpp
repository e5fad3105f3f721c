/*
 * Keeps a player's three club links as pointer and id together, so PostLoad can restore the
 * pointers from the saved ids.
 */
#include "model/player/PlayerBase.h"

#include "model/club/Team.h"
#include "model/world/World.h"

void PlayerBase::SetSalary(std::int64_t newSalary) {
    if (team != nullptr) {
        // Must run before salary is overwritten, since only the difference is booked: a raise from
        // 500 to 800 adds 300.
        team->totalSalaries += newSalary - salary;
    }
    if (salary != 0) {
        lockedFor = NUM_MATCHES_BLOCKED_BY_SALARY;
    }
    salary = newSalary;
}

void PlayerBase::SetTeam(Team* newTeam) {
    team = newTeam;
    teamID = LinkID(newTeam);
}

void PlayerBase::SetSoldToTeam(Team* buyer) {
    soldToTeam = buyer;
    soldToTeamID = LinkID(buyer);
}

void PlayerBase::SetBestOfferTeam(Team* bidder) {
    bestOfferTeam = bidder;
    bestOfferTeamID = LinkID(bidder);
}

void PlayerBase::PostLoad() {
    SetSoldToTeam(World::instance->FindTeamByID(soldToTeamID));
    SetBestOfferTeam(World::instance->FindTeamByID(bestOfferTeamID));
    SetTeam(World::instance->FindTeamByID(teamID));
}
