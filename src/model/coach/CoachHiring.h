#pragma once

// The vocabulary of the coach market.

#include <initializer_list>
#include <vector>

class Coach;
class Team;

/// Whether a coach may take over a club, and if not, why.
enum class CanHireCoach {
    Unknown,
    OK,
    FirstDivisionNotAllowed,
    InvitationAlreadyRefused,
    MySkillTooLow,
    UnemployedOnlyAllowed,
    MatchesInTeamNotEnough,
    MoraleTooLow,
    TeamSkillTooHigh,
    MySkillTooHigh,
    HumansNotAccepted,
    OtherInvitationPending,
    TryingToFire,
    NotInNationalLeague,
};

/// A condition of a club's search for a new coach.
enum class FireCoach {
    MustFire,     ///< Any skill will do.
    AcceptHuman,  ///< Human coaches may be invited.
    Unemployed,   ///< Only coaches without a club.
    Resign,       ///< The news reports a resignation.
};

/// A set of those conditions: `{FireCoach::Resign, FireCoach::MustFire}`.
class FireCoachFlags {
public:
    constexpr FireCoachFlags() = default;
    constexpr FireCoachFlags(std::initializer_list<FireCoach> flags) {
        for (const FireCoach flag : flags) {
            bits |= Bit(flag);
        }
    }

    friend constexpr bool HasFireCoachFlag(FireCoachFlags flags, FireCoach flag) {
        return (flags.bits & Bit(flag)) != 0;
    }

private:
    static constexpr unsigned Bit(FireCoach flag) { return 1U << static_cast<unsigned>(flag); }

    unsigned bits = 0;
};

/// One move on the coach market: this coach goes to this club.
struct Invitation {
    Coach* coach = nullptr;
    Team* team = nullptr;
};

/// The moves one dismissal sets off, each filling the post the one before left empty.
using InvitationChain = std::vector<Invitation>;
