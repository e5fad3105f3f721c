/*
 * Keeps the club and coach of each podium place as pointers with their ids; the setters change
 * both together, and PostLoad finds the pointers again from the ids.
 */
#include "model/competition/Podium.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/world/World.h"

void TeamCoach::SetTeam(Team* newTeam) {
    team = newTeam;
    teamID = LinkID(team);
}

void TeamCoach::SetCoach(Coach* newCoach) {
    coach = newCoach;
    coachID = LinkID(coach);
}

void TeamCoach::PostLoad() {
    team = World::instance->FindTeamByID(teamID);
    coach = World::instance->FindCoachByID(coachID);
}

void Podium::SetPlace(int place, Team* team, Coach* coach) {
    // Places count from 1; at() throws for one off the podium, where GetPlace returns an empty
    // entry.
    TeamCoach& entry = teamsAndCoaches.at(place - 1);
    entry.SetTeam(team);
    entry.SetCoach(coach);
}

TeamCoach Podium::GetPlace(int place) const {
    return place >= 1 && place <= std::ssize(teamsAndCoaches) ? teamsAndCoaches[place - 1] : TeamCoach();
}

bool Podium::HasPlace(int place) const {
    const TeamCoach entry = GetPlace(place);
    return entry.MyTeam() != nullptr && entry.MyCoach() != nullptr;
}

void Podium::PostLoad() {
    std::ranges::for_each(teamsAndCoaches, &TeamCoach::PostLoad);
}
