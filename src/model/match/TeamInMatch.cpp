// A club from kick-off to the final whistle: its strength, its goals and what the match leaves behind.

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "model/club/ListOfTeams.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/coach/ListOfCoaches.h"
#include "model/competition/Division.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "services/ZubafonOptions.h"
#include "services/util/Random.h"

namespace {

using SectorWeights = std::array<float, NUM_PLAYER_SECTORS>;

// Indexed by sector: the first adds nothing to attack and counts three times in defence.
constexpr SectorWeights ATTACK_WEIGHTS{0, 0.1F, 0.6F, 0.9F};
constexpr SectorWeights DEFENCE_WEIGHTS{3, 0.9F, 0.4F, 0.1F};
constexpr int LEVELS_PER_FORCE_POINT = 10;
constexpr float LOSS_PER_EMPTY_SPOT = 0.1F;
constexpr float HOME_ADVANTAGE = 1.1F;
constexpr float FULL_MORALE_BONUS = 0.1F;
constexpr int SUPER_POWER_FACTOR = 10;

constexpr int SKILL_LEAD_PER_GOAL = 8;
/// Each goal a side is short of its target gives it one chance in this many a minute.
constexpr float MINUTES_PER_TARGET_GOAL = 150;
constexpr int ODDS_OF_FLUKE = 1000;

int Scaled(float factor, int value) {
    return RoundToInt(factor * Single(value));
}

// Level and weighted skills make the base, and each later factor compounds on the rounded result
// so far: 100 with one empty spot falls to 90, rises to 99 at home and ends at 109 with full
// morale.
int Force(const Team& team, const PositionCounts& skills, const SectorWeights& weights) {
    int force = team.initLevel / LEVELS_PER_FORCE_POINT;
    for (const PlayerPosition position : EnumValues<PlayerPosition>()) {
        force += Scaled(weights[EnumIndex(Player::GetPositionSector(position))], skills[position]);
    }
    const int emptySpots = PLAYERS_IN_LINE_UP - team.teamMatch.NumPlayersOnPitch();
    force = Scaled(1 - LOSS_PER_EMPTY_SPOT * Single(emptySpots), force);
    if (team.teamMatch.isHome) {
        force = Scaled(HOME_ADVANTAGE, force);
    }
    force = Scaled(1 + FULL_MORALE_BONUS * Single(team.Morale()) / TEAM_MORALE_MAX, force);
    return ZubafonOptions::instance->humanCoachSuperPower && team.HasHumanCoach() ? force * SUPER_POWER_FACTOR : force;
}

int TargetGoals(const Team& team, const Team& opponent, int goalFrequency) {
    // PLAYER_SKILL_MAX keeps the divisor above zero when the opponent's defence force is 0.
    const float edge = Single(team.attackForce) * 2.5F / Single(PLAYER_SKILL_MAX + 2 * opponent.defenseForce);
    // The logarithm flattens great superiority, and the added 1 makes an attack of 0 give 0. With
    // a frequency of 3 and an edge of 1, 2.4 * 0.69 is about 1.66, so 2 goals.
    const int fromForces = RoundToInt(Single(goalFrequency) * 0.8F * std::log(edge + 1));
    // A weaker side loses nothing here; a lead of 20 adds 2 goals, one of 7 adds none.
    const int fromSkill = std::max(team.inGameAverageSkill - opponent.inGameAverageSkill, 0) / SKILL_LEAD_PER_GOAL;
    const int fromLead = opponent.teamMatch.goals == 0 && team.teamMatch.goals > 0 ? 1 : 0;
    // Without this check a frequency of 0 would still leave the skill and lead bonuses.
    return goalFrequency > 0 ? fromForces + fromSkill + fromLead : 0;
}

}  // namespace

void Team::ResetMatch() {
    teamMatch.Reset();
    players.ResetMatch();
}

// Runs once the side is chosen, because it records line-up, formation and bench for SetGamePlayers
// to repeat. Substitutes are not marked as having played; GenerateMatchEvent does that when one
// comes on.
void Team::PreMatch() {
    for (const PlayerSpot& spot : teamMatch.selectedPlayersSpots) {
        if (spot.player != nullptr) {
            spot.player->playerMatch.played = true;
        }
    }
    teamMatch.numSubstitutionsAvailable = std::min(teamMatch.substitutePlayers.Count(), SUBSTITUTIONS_PER_MATCH_MAX);
    lastGameSelectedPlayersSpots = teamMatch.selectedPlayersSpots;
    lastGameFormation = teamMatch.GetFormation();
    lastGameSubstitutePlayers = teamMatch.substitutePlayers;
}

// Rates each player at the position of his spot, not his own. It has to run again after a change
// of line-up, since TargetGoals reads the stored values of both sides.
void Team::ComputeAverageAttackDefence() {
    PositionCounts skills;
    for (const PlayerSpot& spot : teamMatch.selectedPlayersSpots) {
        if (spot.player != nullptr) {
            skills[spot.formationPosition] += spot.player->GetGameSpotSkill(spot.formationPosition);
        }
    }
    // The divisor stays eleven with fewer on the pitch: ten players at 66 give 660 / 11 = 60.
    inGameAverageSkill = skills.Total() / PLAYERS_IN_LINE_UP;
    attackForce = Force(*this, skills, ATTACK_WEIGHTS);
    defenseForce = Force(*this, skills, DEFENCE_WEIGHTS);
}

// One random squad member moves by a point: down if he is on the pitch, up if not.
void Team::ComputePlayerDeltaSkill() {
    try {
        if (Player* player = players.At(Random::Range(0, players.Count()))) {
            player->playerMatch.deltaSkill += teamMatch.IsInSelectedPlayers(player) ? -1 : 1;
        }
    } catch (const std::exception& failure) {
        Log::Error("Exception in Team:ComputePlayerDeltaSkill. Team.Name={0}. {1}", Name(), failure.what());
    }
}

bool Team::ScoresGoal(const Team* opponent) {
    const int goalFrequency = ZubafonOptions::instance->goalFrequency;
    teamMatch.targetGoals = TargetGoals(*this, *opponent, goalFrequency);
    // A target of 3 with 1 goal scored gives 2 / 150, about 1.3 percent. Once the target is
    // reached this is 0 or less, which leaves the fluke.
    const float chance = Single(teamMatch.targetGoals - teamMatch.goals) / MINUTES_PER_TARGET_GOAL;
    const bool scores =
        Util::GetRandomDouble() < chance || (goalFrequency > 0 && Util::GetRandomInt(ODDS_OF_FLUKE) == 0);
    if (!scores || teamMatch.NumPlayersOnPitch() == 0) {
        return false;
    }
    ++teamMatch.goals;
    return true;
}

// Shoot-out kicks have their own two counters, so they leave the match score alone; a penalty
// scored in play raises both the score and the taker's goals.
MatchEventType Team::ShootPenalty(const Team* opponent, Player* penaltyPlayer, bool inMatchPenalty) {
    const MatchEventType result = penaltyPlayer->ShootPenalty(opponent->teamMatch.PlayerInGoal(), inMatchPenalty);
    if (!inMatchPenalty) {
        ++teamMatch.penaltiesShot;
    }
    if (result == MatchEventType::PenaltyGoalShootout) {
        ++teamMatch.penaltyShootoutGoals;
    } else if (result == MatchEventType::PenaltyGoalInMatch) {
        ++penaltyPlayer->playerMatch.goalsScored;
        ++teamMatch.goals;
    }
    return result;
}

void Team::PreparePenaltyShootout() {
    FillPenaltyPlayers();
    teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Shooting;
}

void Team::FillPenaltyPlayers() {
    teamMatch.penaltyPlayers.Clear();
    for (const PlayerSpot& spot : teamMatch.selectedPlayersSpots) {
        if (spot.player != nullptr) {
            teamMatch.penaltyPlayers.Add(spot.player);
        }
    }
    teamMatch.penaltyPlayers.SortByGoalSkillDesc();
}

// The club needs a coach, and teamMatch must still hold this match's goals, which are copied to
// the fixture and the first-leg record.
void Team::PostMatch(const Match* match) {
    const bool atHome = match->CheckTeamPlaysHome(this);
    ++teamSeason.matchesPlayed;
    if (match->calEntry.matchType == MatchType::CupFirstLeg) {
        SetGoalsFirstLeg(match);
    }
    if (TeamCalendarEntry* fixture = teamSeason.calendar.FindEntry(match->calEntry)) {
        fixture->goalsFor = teamMatch.goals;
        fixture->goalsAgainst = match->Side(!atHome)->teamMatch.goals;
        fixture->played = true;
    }
    if (atHome) {
        stadium.UpdateOccupancyRate(match->attendance);
    }
    // Set before players.PostMatch, which is handed the target. Without a division in this
    // competition the old target stands.
    if (const Division* division = MyDivision(match->competition)) {
        SetTargetPlayerSkill(division->GetTargetSkillForPosition(CompetitionData(match->competition)->leaguePosition));
    }
    players.PostMatch(match->competition, TargetPlayerSkill(), !HasPresentCoach(SimulationFlag::Match));
    MyCoach()->PostMatch();
    ComputeAverageSkill();
    findSubstituteCoachStartingIndex = 0;
    shallAnalyseCoachDismiss = true;
    SettleFinancesAfterMatch();
}

void Team::SetGoalsFirstLeg(const Match* match) {
    CompetitionData(match->competition)->goalsFirstLeg = teamMatch.goals;
}

// Coach and squad leave the global lists while the club still refers to them; cutting either link
// first would leave nobody to look up.
void Team::RemoveFromGame(ListOfTeams& globalTeams, ListOfPlayers& globalPlayers, ListOfCoaches& globalCoaches) {
    globalCoaches.Remove(MyCoach());
    SetCoach(nullptr);
    globalPlayers.RemovePlayers(players);
    players.Clear();
    globalTeams.Remove(this);
}
