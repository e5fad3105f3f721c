// What a player earns, what he is worth, and who would pay most for him.

#include <cmath>

#include "model/club/Team.h"
#include "model/finance/MoneyRules.h"
#include "model/player/Player.h"
#include "model/world/World.h"

namespace {

constexpr double SALARY_SKILL_EXPONENT = 1.7;
constexpr int NEW_PLAYER_SKILL_BONUS = 3;  ///< A player's first salary is that of a slightly better one.
constexpr double STAR_PRICE_FACTOR = 1.3;

constexpr float RAISE_FACTOR_MAX = 1.2F;
constexpr float RAISE_EXTRA_MAX = 500;
constexpr double DEMAND_OVER_FAIR_SALARY = 1.3;
constexpr float ACCEPTED_SHARE_OF_DEMAND = 0.9F;

constexpr int CLUBS_ASKED_AT_SEASON_START = 100;
constexpr int CLUBS_ASKED = 10;

// Grows faster than the skill and ends on a full hundred. A skill of 50 gives about 773 for the
// power, so 7831 / 100 rounds to 78 and the salary is 7800; a skill of 0 still gives 100.
std::int64_t ComputeSalaryForSkill(int skill) {
    return RoundToInt64((std::pow(skill, SALARY_SKILL_EXPONENT) * 10 + 100) / 100) * 100;
}

/// Every price rests on it, so the power is taken once for each skill.
std::int64_t SalaryForSkill(int skill) {
    // Filled on the first call and kept from then on. The extra NEW_PLAYER_SKILL_BONUS entries let
    // MyFairInitSalary look up even a player of the highest skill.
    static const auto salaries = [] {
        std::array<std::int64_t, PLAYER_SKILL_MAX + NEW_PLAYER_SKILL_BONUS + 1> table{};
        for (int i = 0; i < std::ssize(table); ++i) {
            table[i] = ComputeSalaryForSkill(i);
        }
        return table;
    }();
    return skill >= 0 && skill < std::ssize(salaries) ? salaries[skill] : ComputeSalaryForSkill(skill);
}

// The lower bound is applied last, so it wins when maxSalary is below PLAYER_SALARY_MIN.
std::int64_t ClampSalary(std::int64_t salary, std::int64_t maxSalary = PLAYER_SALARY_MAX) {
    return std::max(std::min(salary, maxSalary), PLAYER_SALARY_MIN);
}

}  // namespace

std::int64_t Player::GetFairSalary(int forSkill, std::int64_t maxSalary) {
    return ClampSalary(SalaryForSkill(forSkill), maxSalary);
}

// Above RICH_CLUB_MONEY_RATIO the salary grows with the root of the ratio less one, so a ratio of
// 5 there would double it. The limit is applied a second time because this factor can lift the
// salary past it. The paying team must not be null.
std::int64_t Player::GetFairSalary(int forSkill, const Team* payingTeam, std::int64_t maxSalary) {
    std::int64_t fair = GetFairSalary(forSkill, maxSalary);
    if (payingTeam->moneyRatio > RICH_CLUB_MONEY_RATIO) {
        fair = TruncateToInt64(static_cast<double>(fair) * std::sqrt(payingTeam->moneyRatio - 1.0));
    }
    return ClampSalary(fair, std::min(maxSalary, PLAYER_SALARY_MAX));
}

std::int64_t Player::MyFairInitSalary() const {
    return GetFairSalary(skill + NEW_PLAYER_SKILL_BONUS, PLAYER_SALARY_MAX);
}

std::int64_t Player::MyFairSalary() const {
    return GetFairSalary(skill, PLAYER_SALARY_MAX);
}

// The price is a multiple of the fair salary, not of the salary he is paid now. With a skill of 50
// the integer division gives a band factor of 7 - 2 = 5, so he costs 50 * 5 * 3 = 750 fair
// salaries, or 975 as a star.
std::int64_t Player::FairPrice() const {
    const int bandFactor = 7 - skill / 20;  // From 7 for the weakest fifth down to 3 for the best.
    const auto base = static_cast<double>(MyFairSalary() * skill * bandFactor * 3);
    return RoundToInt64(Single(isStar ? base * STAR_PRICE_FACTOR : base));
}

// A player who asks by himself must not be locked at all, while a change proposed to him is still
// possible with a lock of 1. Once sold he can't change it either way.
bool Player::CanChangeSalary(bool spontaneous) const {
    return SoldToTeam() == nullptr && LockedFor() <= (spontaneous ? 0 : 1);
}

// The fixed extra matters most for small salaries: 1000 can rise to 1700, and even 0 can rise to
// 500.
std::int64_t Player::MaxSalaryIncrease() const {
    return TruncateToInt64(Single(salary) * RAISE_FACTOR_MAX + RAISE_EXTRA_MAX);
}

// The demand is written to newSalaryDemanded whether he accepts or not. With a salary of 1000 and
// a fair one of 2000 he wishes for 2600, but MaxSalaryIncrease holds the demand at 1700, and he
// accepts from 1530 on. On acceptance the proposed salary is set at once, not the demanded one.
bool Player::AcceptsNewSalary(std::int64_t newSalaryProposed, std::int64_t& newSalaryDemanded) {
    const std::int64_t wish = TruncateToInt64(static_cast<double>(MyFairSalary()) * DEMAND_OVER_FAIR_SALARY);
    newSalaryDemanded = ClampSalary(RoundToHundreds(Single(std::min(wish, MaxSalaryIncrease()))));
    const bool accepts = Single(newSalaryDemanded) * ACCEPTED_SHARE_OF_DEMAND <= Single(newSalaryProposed);
    if (accepts) {
        SetSalary(newSalaryProposed);
    }
    return accepts;
}

void Player::ComputeLoss() {
    playerLoss = MyTeam() != nullptr ? MyTeam()->PlayerLoss(this) : 0;
}

// The standing bid is refreshed first, so that new bids are compared with what it is worth now. On
// a tie the earlier bidder stays, because only a higher offer replaces it.
void Player::ComputeBestOffer(const Team* forTeam, bool startOfSeason) {
    CheckBestOffer();
    const std::int64_t fairSalary = MyFairSalary();
    const std::int64_t fairPrice = FairPrice();
    // A draw that hits no club, forTeam or a club with a human coach is used up without a
    // replacement, so fewer clubs than this may really bid. The same club can also be drawn twice.
    for (int draws = startOfSeason ? CLUBS_ASKED_AT_SEASON_START : CLUBS_ASKED; draws > 0; --draws) {
        Team* club = World::instance->allTeams.GetRandomItem();
        if (club == nullptr || club == forTeam || club->HasHumanCoach()) {
            continue;
        }
        const std::int64_t offer = club->GetOfferForPlayer(this, 0, fairSalary, fairPrice);
        if (offer > bestOfferValue) {
            bestOfferValue = offer;
            SetBestOfferTeam(club);
        }
    }
}

void Player::CheckBestOffer() {
    const Team* bidder = BestOfferTeam();
    if (bidder == nullptr) {
        return;
    }
    // An offer lapses once its club has bought him, or has taken on a human coach, who makes his own signings.
    const bool stands = bidder != MyTeam() && !bidder->HasHumanCoach();
    // The bid is worked out again from the club's present money and needs, so it can rise or fall
    // between calls. At 0 the bidder is cleared too, since other code takes a bidder that is not
    // null as a waiting buyer.
    bestOfferValue = stands ? bidder->GetOfferForPlayer(this, 0, MyFairSalary(), FairPrice()) : 0;
    if (bestOfferValue == 0) {
        SetBestOfferTeam(nullptr);
    }
}
