#pragma once

class Coach;
class Team;

/// The rules by which human coaches join a career.
namespace HumanCoaches {

/// No more than one national division has clubs, and eight at most. A world that is still being made has room.
bool CanAddMoreCoaches();
/// Those who are not on vacation.
int CountPresentCoaches();
/// A club of a national division that no human coaches; null when there is none.
Team* GetRandomTeam();
/// Gives a new coach his first club. One that was waiting outside its national league or the super league takes the
/// place of a computer's club in the last division.
void StartAtTeam(Coach* coach, Team* team);

}  // namespace HumanCoaches
