// Whether a coach may be dismissed, may resign, or may take over a club.

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Division.h"
#include "platform/Numbers.h"
#include "services/ZubafonOptions.h"

namespace {

/// How far a coach's skill may lie below, and an employed human's above, the average skill of a club that hires him.
constexpr double SKILL_SHORTFALL_MAX = 0.25 * PLAYER_SKILL_MAX;
constexpr int SKILL_EXCESS_MAX = 15;

// Full morale adds 15 points to a club's appeal, and half morale adds 7, because 7.5 is truncated.
constexpr int MORALE_BONUS_MAX = 15;
constexpr int APPEAL_MARGIN_TO_MOVE = 1;

/// What a club is worth to a computer coach, in points of skill.
int Appeal(const Team& club) {
    return club.averageSkill + TruncateToInt(Single(club.Morale() * MORALE_BONUS_MAX) / TEAM_MORALE_MAX);
}

}  // namespace

int Coach::MatchesToFire() const {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    return human ? options.matchesToFireCoachHuman : options.matchesToFireCoachComputer;
}

// CanFire builds on this too, so switching off fireCoaches stops dismissals as well as
// resignations.
bool Coach::CanResign() const {
    return ZubafonOptions::instance->fireCoaches && matchesInTeam >= MatchesToFire();
}

// A coach without a club cannot be fired, and the coachUnion option protects humans. Morale
// exactly at the limit is already low enough.
bool Coach::CanFire() const {
    if (team == nullptr || (human && ZubafonOptions::instance->extras.coachUnion)) {
        return false;
    }
    return CanResign() && team->Morale() <= (human ? MORALE_TO_FIRE_HUMAN : MORALE_TO_FIRE_BASE);
}

// A coach out of work, or one whose club is already replacing him, is free at once. Others must
// have served their matches and have a club whose morale is not below MORALE_TO_HIRE.
CanHireCoach Coach::CanHireBasic() const {
    if (team == nullptr || tryingToFire) {
        return CanHireCoach::OK;
    }
    if (matchesInTeam < MatchesToFire()) {
        return CanHireCoach::MatchesInTeamNotEnough;
    }
    return team->Morale() < MORALE_TO_HIRE ? CanHireCoach::MoraleTooLow : CanHireCoach::OK;
}

// The first condition that fails is the answer, so the order of the tests decides which reason is
// reported.
CanHireCoach Coach::CheckCanHire(const Team* club, FireCoachFlags flags) const {
    using enum CanHireCoach;
    // Must come before CanHireBasic, which answers OK for a coach being replaced and would let him
    // be picked for the post he is losing.
    if (tryingToFire && club == team) {
        return TryingToFire;
    }
    if (const CanHireCoach basic = CanHireBasic(); basic != OK) {
        return basic;
    }
    // Looked up for humans alone. The null test that follows is what allows the last line to use
    // the division.
    const Division* division = human ? club->GetLeagueDivision(CompetitionType::NationalLeague) : nullptr;
    if (human && division == nullptr) {
        return NotInNationalLeague;
    }
    if (human && refusedInvitations.Contains(club)) {
        return InvitationAlreadyRefused;
    }
    // If PLAYER_SKILL_MAX were 100, a club averaging 60 would take coaches from skill 35 upwards.
    // MustFire drops this floor, but not the upper limit for humans.
    if (!HasFireCoachFlag(flags, FireCoach::MustFire) &&
        mySkill < TruncateToInt(club->averageSkill - SKILL_SHORTFALL_MAX)) {
        return MySkillTooLow;
    }
    if (team != nullptr && HasFireCoachFlag(flags, FireCoach::Unemployed)) {
        return UnemployedOnlyAllowed;
    }
    if (!human) {
        return OK;
    }
    // With a club average of 60, an employed human of skill 75 still passes and one of 75.5 does
    // not. One out of work may go to a club of any lower level.
    if (team != nullptr && mySkill > club->averageSkill + SKILL_EXCESS_MAX) {
        return MySkillTooHigh;
    }
    return HasFireCoachFlag(flags, FireCoach::AcceptHuman) && division->AcceptsHumanCoaches() ? OK : HumansNotAccepted;
}

// A pending invitation replaces only an OK, so a refusal by the rules keeps its own reason.
CanHireCoach Coach::CanHire(const Team* club, const InvitationChain* pendingInvitations, FireCoachFlags flags) const {
    const CanHireCoach answer = CheckCanHire(club, flags);
    const bool isPending =
        pendingInvitations != nullptr && std::ranges::count(*pendingInvitations, this, &Invitation::coach) > 0;
    return answer == CanHireCoach::OK && isPending ? CanHireCoach::OtherInvitationPending : answer;
}

// Appeal is a whole number, so the new club must lead by at least 2: 62 against 60 wins him, 61
// does not. A coach without a club accepts any offer.
bool Coach::AcceptsInvitationByComputer(const Team* club) const {
    return team == nullptr || Appeal(*club) - Appeal(*team) > APPEAL_MARGIN_TO_MOVE;
}

// The limit holds where a human decides. With a maximum of 2, the second invitation still gets
// through and a third does not.
bool Coach::CanReceiveMoreInvitations() const {
    return !Present(SimulationFlag::Invitations) ||
           teamInvitaionsAfterMatch < ZubafonOptions::instance->maxInvitaionsPerMatch;
}

// Each club is stored once, and just when a human makes the decision; CheckCanHire reads the list
// for human coaches.
void Coach::AddRefusedInvitation(Team* club) {
    if (Present(SimulationFlag::Invitations) && !refusedInvitations.Contains(club)) {
        refusedInvitations.Add(club);
    }
}
