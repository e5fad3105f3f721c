// What can happen in a minute of play.

#include <exception>

#include "model/club/Team.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "model/world/World.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"

namespace {

/// The first minutes after a whistle, when the goal before it stands.
constexpr int SECOND_HALF_START = 46;
constexpr int EXTRA_TIME_START = 91;
// Compared with a draw below 1000, so a goal that qualifies is taken back about once in a hundred
// times.
constexpr int DISALLOWED_GOALS_PER_THOUSAND = 10;

/// With fewer players left, a side is spared further injuries and cards.
constexpr int PLAYERS_MIN_FOR_INCIDENTS = 8;
constexpr int INJURY_DAYS_MAX = 9;
constexpr int RED_CARD_SUSPENSION_MAX = 2;

/// An incident needs two chances to come up: the minute in `minuteOdds`, so that it gets likelier as the match wears
/// on, and the frequency the options ask for in `frequencyOdds`.
struct IncidentOdds {
    int minuteOdds;
    int frequencyOdds;

    // The two chances multiply. For an injury in minute 80 with a frequency of 40 they are 80/800
    // and 40/400, a tenth each, so one in a hundred. In minute 0, or with a frequency of 0,
    // nothing comes up. A frequency at or above its odds leaves only the minute to decide.
    bool ComeUp(int minute, int frequency) const {
        return Random::Range(0, minuteOdds) < minute && Random::Range(0, frequencyOdds) < frequency;
    }
};

constexpr IncidentOdds INJURY{800, 400};
constexpr IncidentOdds RED_CARD{800, 300};
constexpr IncidentOdds YELLOW_CARD{400, 40};
constexpr IncidentOdds PENALTY{800, 600};

// Red cards and penalties square their option before it is compared with the odds, so doubling the
// setting makes them four times as likely. A red card frequency of 10 gives 100 out of 300, while
// 5 gives 25 out of 300.
int Squared(int value) {
    return value * value;
}

// The option that limits an incident to human coaches looks at the coach of this side only, not at
// his opponent.
bool IsExposed(const Team* team, bool onlyIfCoachHuman) {
    return team->teamMatch.NumPlayersOnPitch() >= PLAYERS_MIN_FOR_INCIDENTS &&
           (!onlyIfCoachHuman || team->HasHumanCoach());
}

void PlayEventSound(MatchEventType eventType, bool vibration) {
    SoundManager::instance->PlaySound(World::instance->matchSounds.GetMatchEventAudioSource(eventType), vibration);
}

void AlertCoach(const Team* team, MatchEventType eventType) {
    if (team->HasPresentCoach(SimulationFlag::Match)) {
        PlayEventSound(eventType, false);
    }
}

// Shared by the straight red card and the second yellow. An injury also forces a substitution, but
// it leaves hasRedCard alone.
void SendOff(Team* team, Player* player, int suspension) {
    player->SetSuspended(suspension);
    team->teamMatch.forcedSubstitution = true;
    team->teamMatch.hasRedCard = true;
}

}  // namespace

// The chain stops at the first check that returns true, so at most one of these incidents comes
// out of a call. The order therefore matters: goals take precedence over the rest, and the home
// side is asked before the visitors. A new goal also keeps the disallowed-goal check from running,
// so the goal of the minute before then stands.
bool Match::CheckForMatchEvents(int matchMinutes) {
    // A check that fails counts as a quiet minute for it, and the next check still runs.
    const auto happens = [](auto check) {
        try {
            return check();
        } catch (const std::exception& failure) {
            Log::Warning("Match.CheckForMatchEvents: {0}", failure.what());
            return false;
        }
    };
    return happens([&] { return ScoresGoal(homeTeam, awayTeam, matchMinutes); }) ||
           happens([&] { return ScoresGoal(awayTeam, homeTeam, matchMinutes); }) ||
           happens([&] { return CheckDisallowedGoal(matchMinutes); }) ||
           happens([&] { return CheckPlayerInjured(homeTeam, matchMinutes); }) ||
           happens([&] { return CheckPlayerInjured(awayTeam, matchMinutes); }) ||
           happens([&] { return CheckRedCard(homeTeam, matchMinutes); }) ||
           happens([&] { return CheckRedCard(awayTeam, matchMinutes); }) ||
           happens([&] { return CheckYellowCard(homeTeam, matchMinutes); }) ||
           happens([&] { return CheckYellowCard(awayTeam, matchMinutes); }) ||
           happens([&] { return CheckPenalty(homeTeam, matchMinutes); }) ||
           happens([&] { return CheckPenalty(awayTeam, matchMinutes); });
}

void Match::ChangePlayerDeltaSkill() {
    homeTeam->ComputePlayerDeltaSkill();
    awayTeam->ComputePlayerDeltaSkill();
}

bool Match::ScoresGoal(Team* myTeam, Team* otherTeam, int matchMinutes) {
    if (!myTeam->ScoresGoal(otherTeam)) {
        return false;
    }
    if (HasPresentCoach()) {
        PlayEventSound(MatchEventType::Goal, true);
    }
    Player* scorer = myTeam->teamMatch.GetRandomSelectedPlayer(PlayerWeightCriteria::Goal);
    ++scorer->playerMatch.goalsScored;
    AddEvent(MatchEventType::Goal, myTeam, scorer, matchMinutes);
    return true;
}

// Only a goal that is the latest event and fell exactly one minute earlier can be taken back. One
// scored in minute 30 is at risk in minute 31, but one from minute 45 is not, because minute 46
// opens the second half.
bool Match::CheckDisallowedGoal(int matchMinutes) {
    if (matchMinutes == SECOND_HALF_START || matchMinutes == EXTRA_TIME_START || matchMinutes <= 0 ||
        eventList.empty() || Random::Range(0, 1000) >= DISALLOWED_GOALS_PER_THOUSAND) {
        return false;
    }
    MatchEvent& last = eventList.back();
    if (last.eventType != MatchEventType::Goal || last.gameTime != matchMinutes - 1) {
        return false;
    }
    // The event is changed in place instead of adding a second one. As it is no longer a Goal, it
    // cannot be taken back twice, and ShowGoals() stops being true for it. The counts of the team
    // and the scorer have to go down together with it.
    last.eventType = MatchEventType::DisallowedGoal;
    --last.team->teamMatch.goals;
    --last.player->playerMatch.goalsScored;
    return true;
}

bool Match::CheckPlayerInjured(Team* myTeam, int matchMinutes) {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    if (!IsExposed(myTeam, options.injuryOnlyIfCoachHuman) || !INJURY.ComeUp(matchMinutes, options.injuryFrequency)) {
        return false;
    }
    Player* player = myTeam->teamMatch.GetRandomSelectedPlayer(PlayerWeightCriteria::Injury);
    if (player == nullptr) {
        return false;
    }
    AlertCoach(myTeam, MatchEventType::Injury);
    // The upper bound of the draw is exclusive, hence the + 1: the result runs from 1 to 9.
    player->SetInjured(Random::Range(1, INJURY_DAYS_MAX + 1));
    player->playerMatch.injured = true;
    myTeam->teamMatch.forcedSubstitution = true;
    AddEvent(MatchEventType::Injury, myTeam, player, matchMinutes);
    return true;
}

bool Match::CheckRedCard(Team* myTeam, int matchMinutes) {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    if (!IsExposed(myTeam, options.redCardOnlyIfCoachHuman) ||
        !RED_CARD.ComeUp(matchMinutes, Squared(options.redCardFrequency))) {
        return false;
    }
    AlertCoach(myTeam, MatchEventType::RedCard);
    Player* player = myTeam->teamMatch.GetRandomSelectedPlayer(PlayerWeightCriteria::Card);
    if (player == nullptr) {
        return false;
    }
    // The draw covers the whole scale from FairPlay to Rascal, both included. The card stands only
    // if the player's behaviour reaches the drawn value: a Rascal does so whatever is drawn, a
    // FairPlay player only when the lowest value comes up.
    const int leniency =
        Random::Range(static_cast<int>(PlayerBehaviour::FairPlay), static_cast<int>(PlayerBehaviour::Rascal) + 1);
    if (static_cast<int>(player->behaviour) < leniency) {
        return false;
    }
    player->playerMatch.SetRedCard(true);
    // Draws a suspension of 1 or 2, while a second yellow card costs a fixed 1.
    SendOff(myTeam, player, Random::Range(1, RED_CARD_SUSPENSION_MAX + 1));
    AddEvent(MatchEventType::RedCard, myTeam, player, matchMinutes);
    return true;
}

bool Match::CheckYellowCard(Team* myTeam, int matchMinutes) {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    if (!IsExposed(myTeam, options.yellowCardOnlyIfCoachHuman) ||
        !YELLOW_CARD.ComeUp(matchMinutes, options.yellowCardFrequency)) {
        return false;
    }
    AlertCoach(myTeam, MatchEventType::YellowCard);
    Player* player = myTeam->teamMatch.GetRandomSelectedPlayer(PlayerWeightCriteria::Card);
    if (player == nullptr) {
        return false;
    }
    // The count goes up before it is tested. A first booking takes it from 0 to 1 and stays a
    // plain yellow card; the next makes it 2, which sends the player off and is reported as
    // SecondYellowCard.
    player->playerMatch.SetYellowCards(player->playerMatch.YellowCards() + 1);
    const bool isSecond = player->playerMatch.YellowCards() > 1;
    if (isSecond) {
        SendOff(myTeam, player, 1);
    }
    AddEvent(isSecond ? MatchEventType::SecondYellowCard : MatchEventType::YellowCard, myTeam, player, matchMinutes);
    return true;
}

// Only marks the side as waiting for its kick and adds no event. The kick itself goes through
// ShootPenalty(), which writes the event if it is a goal. Returning true still ends the checks for
// this minute.
bool Match::CheckPenalty(Team* myTeam, int matchMinutes) {
    if (!PENALTY.ComeUp(matchMinutes, Squared(ZubafonOptions::instance->penaltyFrequency)) ||
        myTeam->teamMatch.NumPlayersOnPitch() == 0) {
        return false;
    }
    myTeam->teamMatch.waitingForInMatchPenalty = true;
    return true;
}

MatchEventType Match::ShootPenalty(bool isHomeTeam, Player* penaltyPlayer, bool inMatchPenalty, int gameTime) {
    Team* team = Side(isHomeTeam);
    const MatchEventType result = team->ShootPenalty(Side(!isHomeTeam), penaltyPlayer, inMatchPenalty);
    // In a shoot-out the announcement of the taker is the last event until he has shot. It is
    // removed so that the result takes its place and the report keeps one line for the kick.
    if (!inMatchPenalty && !eventList.empty() && eventList.back().eventType == MatchEventType::PenaltyPlayer) {
        eventList.pop_back();
    }
    // A penalty missed during play leaves no line in the report, whereas a shoot-out kick is
    // recorded whatever its outcome. The caller learns of a miss from the return value.
    if (!inMatchPenalty || result == MatchEventType::PenaltyGoalInMatch) {
        AddEvent(result, team, penaltyPlayer, gameTime);
    }
    return result;
}

// The score is copied from both sides at the moment of the call, so a goal has to be counted in
// teamMatch.goals before its event is added.
void Match::AddEvent(MatchEventType eventType, Team* team, Player* player, int gameTime) {
    eventList.push_back({.eventType = eventType,
                         .gameTime = gameTime,
                         .team = team,
                         .player = player,
                         .goalsHome = homeTeam->teamMatch.goals,
                         .goalsAway = awayTeam->teamMatch.goals,
                         .isHome = CheckTeamPlaysHome(team)});
}
