/*
 * Decides whether another human coach fits into the career, finds him a club and seats him there.
 * Seating first makes sure that the club plays in its leagues, by swapping it with a computer's
 * club where it is left out, and then hands it the coach.
 */
#include "engine/HumanCoaches.h"

#include "model/world/World.h"
#include "model/world/WorldObjects.h"

namespace {

void CheckSupernumeraryTrade(Team* team, CompetitionType type) {
    Competition* league = World::instance->allCompetitions.FindCompetition(type, team->country);
    // Nothing to trade when there is no such league, it has no divisions, or the club already
    // plays in one.
    if (league == nullptr || league->divisions.IsEmpty() || team->MyDivision(league) != nullptr) {
        return;
    }
    Division* lastDivision = league->divisions.Last();
    // With no computer's club in the last division, nothing is swapped and the club stays outside.
    if (Team* displaced = lastDivision->teams.GetAllNonHumanTeams().GetRandomItem()) {
        lastDivision->RemoveTeam(displaced);
        lastDivision->AddTeam(team);
        // One club in and one out on both sides, so the division and the list of waiting clubs
        // keep their sizes.
        league->supernumeraryTeams.Remove(team);
        league->supernumeraryTeams.Add(displaced);
    }
}

}  // namespace

bool HumanCoaches::CanAddMoreCoaches() {
    const World& world = *World::instance;
    const int limit = std::min(HUMAN_COACHES_MAX, world.TeamsPerDivision(CompetitionType::NationalLeague));
    return world.allCoaches.GetAllHumanCoaches().Count() < limit &&
           (world.allTeams.IsEmpty() || !world.allTeams.GetTeamsForHumanCoaches().IsEmpty());
}

int HumanCoaches::CountPresentCoaches() {
    const auto isPresent = [](const Coach* coach) { return coach->human && !coach->onVacation; };
    return World::instance->allCoaches.Where(isPresent).Count();
}

Team* HumanCoaches::GetRandomTeam() {
    const auto isFree = [](const Team* team) { return team->IsAvailableForHumanCoach() == HumanCoachStart::Available; };
    return World::instance->allTeams.GetTeamsForHumanCoaches().Where(isFree).GetRandomItem();
}

void HumanCoaches::StartAtTeam(Coach* coach, Team* team) {
    CheckSupernumeraryTrade(team, CompetitionType::NationalLeague);
    CheckSupernumeraryTrade(team, CompetitionType::SuperLeague);
    team->SetCoach(coach);
}
