/*
 * Looks after a coach's link to his club, the identity of a human coach, and his skill and points
 * over time. The club is held as a pointer and as an ID; `SetMyTeam` changes both, and after
 * loading the pointer is found again from the ID. GUID and account are filled in on demand, for
 * humans only.
 */
#include "model/coach/Coach.h"

#include "model/club/Team.h"
#include "model/competition/Division.h"
#include "model/world/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "services/ZubafonOptions.h"

namespace {

// This share and the next add up to 1, so the skill is a moving average: 50 with a target of 70
// becomes 47.5 + 3.5 = 51 after a day.
constexpr double SKILL_KEPT_PER_DAY = 0.95;
constexpr double SKILL_DRIFT_PER_DAY = 0.05;
constexpr int TARGET_SKILL_OUTSIDE_LEAGUES = TruncateToInt(Single(PLAYER_SKILL_MAX) * 0.3F);
constexpr int AVERAGE_DAYS_TO_FORGET_REFUSAL = 30;

}  // namespace

Coach::Coach(std::string_view coachName, double initSkill, bool isHuman, std::string guid,
             std::shared_ptr<Account> onlineAccount)
    : ZubObject(true), human(isHuman), mySkill(initSkill), GUID(std::move(guid)), account(std::move(onlineAccount)) {
    // The name and GUID must be in place before the account is looked up by them. An account
    // passed in is kept and leaves the given name alone.
    SetName(coachName);
    CheckGUID();
    CheckAccount();
}

std::string Coach::ToString() const {
    return fmt::format(
        "{0} (first {1}), human {2}, on vacation {3}, club {4}, {5} matches, skill {6:.1f}, {7} points, {8} events",
        Name(), OriginalName(), human, onVacation, teamID, matchesInTeam, mySkill, totalSocialPoints,
        coachEvents.Count());
}

void Coach::SetMyTeam(Team* newTeam) {
    // Leaving a club keeps the count of matches; only joining a club other than the current one
    // restarts it.
    if (newTeam != nullptr && newTeam != team) {
        matchesInTeam = 0;
    }
    team = newTeam;
    teamID = LinkID(newTeam);
}

void Coach::CheckTeamPointer() {
    if (team != nullptr && team->MyCoach() != this) {
        SetMyTeam(nullptr);
    }
}

bool Coach::Present(SimulationFlag simulationFlag) const {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    // With `allCoachesHuman` set, computer coaches count as human here too. An active simulation
    // flag hands that one kind of decision to the computer.
    return (human || options.allCoachesHuman) && !onVacation && !options.IsSimulationFlagActive(simulationFlag);
}

const std::string& Coach::MyGUID() {
    CheckGUID();
    return GUID;
}

void Coach::CheckGUID() {
    if (human && GUID.empty()) {
        GUID = Random::NewGuid();
    }
}

std::shared_ptr<Account> Coach::GetAccount() {
    CheckAccount();
    return account;
}

void Coach::SetAccount(std::shared_ptr<Account> newAccount) {
    account = std::move(newAccount);
    // Taking on an account renames the coach; a null one leaves his name.
    if (account) {
        SetName(account->coachName);
    }
}

void Coach::LeaveToComputer() {
    // Once `human` is false, later checks create neither a GUID nor an account again.
    human = false;
    GUID.clear();
    account.reset();
}

void Coach::CheckAccount() {
    if (human && !account) {
        SetAccount(World::instance->GetAccount(MyGUID(), Name()));
    }
}

bool Coach::HasAccount() const {
    return account && account->HasCredentials();
}

void Coach::PostMatch() {
    teamInvitaionsAfterMatch = 0;
    ++matchesInTeam;
}

void Coach::PostDay() {
    if (team == nullptr) {
        teamInvitaionsAfterMatch = 0;
    } else if (team->MyCoach() != this) {
        Log::Error("Treinador ({0} não aponta para a equipa correcta ({1}).", Name(), team->Name());
    }
    AdjustMySkill();
    // Refusals fade at random, with at most one pick a day.
    if (Util::GetRandomInt(AVERAGE_DAYS_TO_FORGET_REFUSAL) == 0) {
        refusedInvitations.Remove(refusedInvitations.GetRandomItem());
    }
}

void Coach::AdjustMySkill() {
    const Division* division = team != nullptr ? team->GetLeagueDivision(CompetitionType::NationalLeague) : nullptr;
    const int target = division != nullptr
                           ? division->GetTargetSkillForPosition(team->CompetitionData(division)->leaguePosition)
                           : TARGET_SKILL_OUTSIDE_LEAGUES;
    mySkill = mySkill * SKILL_KEPT_PER_DAY + target * SKILL_DRIFT_PER_DAY;
}

void Coach::BeginSeason() {
    coachSeason.Reset();
}

void Coach::EndOfSeason() {
    // A season without points leaves the total alone and does not ask for an upload.
    if (coachSeason.SeasonPoints() != 0) {
        totalSocialPoints += coachSeason.SeasonPoints();
        updateServerPoints = true;
        // The points are uploaded before the next season begins, and must not count twice then.
        coachSeason.Reset();
    }
}

void Coach::PostLoad() {
    // Sets the pointer directly, so the loaded count of matches is kept; `SetMyTeam` would restart
    // it.
    team = World::instance->FindTeamByID(teamID);
}
