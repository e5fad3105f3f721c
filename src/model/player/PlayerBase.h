#pragma once

#include <algorithm>
#include <cstdint>

#include "model/object/ZubObject.h"
#include "model/player/PlayerEnums.h"

class Team;

/// A footballer as his club sees him: his position, whether he can play, his contract and who wants to buy him.
/// Every one is a `Player`.
class PlayerBase : public ZubObject {
public:
    PlayerPosition Position() const { return position; }
    PlayerSector Sector() const { return GetPositionSector(position); }
    static PlayerSector GetPositionSector(PlayerPosition of) { return playerSectors[static_cast<std::size_t>(of)]; }

    int Injured() const { return injured; }
    void SetInjured(int days) { injured = std::max(days, 0); }
    int Suspended() const { return suspended; }
    void SetSuspended(int matches) { suspended = std::max(matches, 0); }
    bool Available() const { return injured <= 0 && suspended <= 0; }

    int LockedFor() const { return lockedFor; }
    void SetLockedFor(int matches) { lockedFor = std::max(matches, 0); }
    void Unlock() { lockedFor = 0; }
    std::int64_t Salary() const { return salary; }
    /// A new contract: keeps his club's total in step, and locks him unless it is his first salary.
    void SetSalary(std::int64_t newSalary);

    Team* MyTeam() const { return team; }
    std::int64_t TeamID() const { return teamID; }
    /// Only sets the link; to move a player, add him to a squad.
    void SetTeam(Team* newTeam);
    Team* SoldToTeam() const { return soldToTeam; }
    void SetSoldToTeam(Team* buyer);
    Team* BestOfferTeam() const { return bestOfferTeam; }
    void SetBestOfferTeam(Team* bidder);

    void PostLoad() override;

    void Serialize(auto& archive) {
        ZubObject::Serialize(archive);
        archive("injured", injured);
        archive("suspended", suspended);
        archive("lockedFor", lockedFor);
        archive("salary", salary);
        archive("position", position);
        archive("teamID", teamID);
        archive("soldToTeamID", soldToTeamID);
        archive("bestOfferTeamID", bestOfferTeamID);
        archive("bestOfferValue", bestOfferValue);
    }

    std::int64_t bestOfferValue = 0;  ///< What `BestOfferTeam` would pay.

protected:
    PlayerBase() = default;
    explicit PlayerBase(PlayerPosition playsAt) : ZubObject(true), position(playsAt) {}

    std::int64_t salary = 0;  ///< Per match day.

private:
    // The three clubs are saved as ids and found again after a load.
    Team* team = nullptr;
    Team* soldToTeam = nullptr;  ///< Has bought him; he moves at the end of the day.
    Team* bestOfferTeam = nullptr;
    std::int64_t teamID = 0;
    std::int64_t soldToTeamID = 0;
    std::int64_t bestOfferTeamID = 0;

    int injured = 0;    ///< Calendar days until he is fit.
    int suspended = 0;  ///< Matches of his club he still misses.
    int lockedFor = 0;  ///< Matches of his club until he may be sold or get another salary.
    PlayerPosition position = PlayerPosition::Keeper;
};
