#pragma once

#include <cstdint>
#include <vector>

class Coach;
class Team;

/// One place of a podium: the club, and the coach who took it there.
class TeamCoach {
public:
    Team* MyTeam() const { return team; }
    Coach* MyCoach() const { return coach; }
    void SetTeam(Team* newTeam);
    void SetCoach(Coach* newCoach);
    void PostLoad();

    void Serialize(auto& archive) {
        archive("teamID", teamID);
        archive("coachID", coachID);
    }

private:
    Team* team = nullptr;  ///< Found again by its id after a load.
    std::int64_t teamID = 0;
    Coach* coach = nullptr;  ///< Likewise.
    std::int64_t coachID = 0;
};

/// The best clubs of one season of a competition: two for a cup, three for a league. Places count from 1.
class Podium {
public:
    Podium() = default;
    explicit Podium(int numPlaces) : teamsAndCoaches(static_cast<std::size_t>(numPlaces)) {}

    void SetPlace(int place, Team* team, Coach* coach);
    /// An empty place when the podium has none of that number.
    TeamCoach GetPlace(int place) const;
    TeamCoach GetWinner() const { return GetPlace(1); }
    TeamCoach GetSecond() const { return GetPlace(2); }
    TeamCoach GetThird() const { return GetPlace(3); }
    /// The place exists and has both its club and its coach.
    bool HasPlace(int place) const;
    void PostLoad();

    void Serialize(auto& archive) { archive("teamsAndCoaches", teamsAndCoaches); }

    std::vector<TeamCoach> teamsAndCoaches;
};

/// A line in a competition's roll of honour.
struct LastWinnersRecord {
    int year = 0;
    Podium podium;

    void PostLoad() { podium.PostLoad(); }

    void Serialize(auto& archive) {
        archive("year", year);
        archive("podium", podium);
    }
};
