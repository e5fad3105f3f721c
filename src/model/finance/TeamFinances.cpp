// A club's money: booking it, the price of its tickets, its loan, its sponsor and the building of its ground.

#include <cmath>

#include "model/club/Team.h"
#include "model/finance/MoneyRules.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr int OPENING_BALANCE_IN_SALARY_BILLS = 7;
// A ratio of 1 means money for ten match days of salaries, so a club counts as rich above twenty.
constexpr int MONEY_RATIO_SALARY_BILLS = 10;
constexpr float MONEY_RATIO_WITHOUT_MONEY = 0.01F;

constexpr int SALARY_BILLS_PER_GATE = 2;  ///< Only every other match is at home.
constexpr double LOWEST_PLANNED_OCCUPANCY = 0.2;
constexpr float TICKET_SURCHARGE_AT_MAX_SKILL = 10;
constexpr float TICKET_DESIRED_WEIGHT = 0.03F;
constexpr float TICKET_CURRENT_WEIGHT = 0.97F;
constexpr float TICKET_LARGEST_CUT = 0.9F;
constexpr float TICKET_LARGEST_RISE = 1.1F;
constexpr float TICKET_PRICE_MIN = 1;

constexpr float LOAN_STEPS_PER_ROOT_OF_SKILL = 5;

constexpr std::int64_t SPONSORSHIP_BASE = 500'000;
constexpr std::int64_t SPONSORSHIP_STEP = 250'000;
constexpr float SPONSORSHIP_REFERENCE_SKILL = 40;

constexpr double OCCUPANCY_TO_BUILD = 0.8;

// Negative when the balance falls short of the reserve. With 1,000 in the bank and salaries of 200
// a match day, 400 is spare.
std::int64_t SpareMoney(const Team* team) {
    return team->Money() - RESERVE_IN_SALARY_BILLS * team->GetTotalSalaries();
}

}  // namespace

void Team::MoneyTransaction(std::int64_t amount, TransactionType type, bool pendingForNextSeason,
                            TransactionParameters args) {
    // A value outside the enumeration is turned into Other first, so that neither the queue nor
    // the statement gets to hold it.
    const TransactionType knownType = IsEnumValue(type) ? type : TransactionType::Other;
    // A pending move touches neither the bank nor the season's balance sheet until
    // ProcessPendingTransactions books it.
    if (pendingForNextSeason) {
        MoneyPendingTransaction(amount, knownType, std::move(args));
        return;
    }
    teamSeason.seasonBalance.Book(amount, knownType);
    teamBank.AddTransaction(amount, knownType, std::move(args));
}

void Team::MoneyTransaction(const PendingTransaction& pendingTransaction) {
    MoneyTransaction(pendingTransaction.amount, pendingTransaction.type, false, pendingTransaction.parameters);
}

void Team::MoneyPendingTransaction(std::int64_t amount, TransactionType type, TransactionParameters args) {
    pendingBankTransactions.push_back({type, std::move(args), amount});
}

void Team::ProcessPendingTransactions() {
    // Each entry is booked with the pending flag off. Queuing it again would grow the list while
    // this loop walks it.
    for (const PendingTransaction& pending : pendingBankTransactions) {
        MoneyTransaction(pending);
    }
    pendingBankTransactions.clear();
}

// Goes straight to the bank, so the opening money is on the statement but not in the season's
// balance sheet. The salaries must be summed up before this.
void Team::InitBank() {
    teamBank.InitBank(OPENING_BALANCE_IN_SALARY_BILLS * totalSalaries);
}

void Team::PaySalaries() {
    MoneyTransaction(-totalSalaries, TransactionType::Salaries);
}

void Team::AddTicketIncome(Team* opponent, Competition* competition, std::int64_t ticketPrice, std::int64_t attendance,
                           std::int64_t amount) {
    teamTicketIncomeList.Add({competition, opponent, ticketPrice, attendance, amount});
}

// The order matters: interest lowers the balance that the money ratio is made from, and the ticket
// price in turn depends on that ratio.
void Team::SettleFinancesAfterMatch() {
    if (bankLoanValue > 0) {
        PayInterest();
    }
    UpdateMoneyRatio();
    UpdateTargetTicketPrice();
}

// A balance of zero or less gets a small fixed ratio, so the ratio does not turn negative with the
// balance.
void Team::UpdateMoneyRatio() {
    moneyRatio =
        Money() > 0 ? SalaryBillsCovered(Money(), MONEY_RATIO_SALARY_BILLS * totalSalaries) : MONEY_RATIO_WITHOUT_MONEY;
}

// The price at which one home gate pays two match days of salaries, cut for a rich club and raised
// with the skill of the team. A money ratio of 6 divides the break-even price by sqrt(6 - 2) + 1 =
// 3; at a ratio of 2 the divisor is 1, so the price does not jump at the limit.
float Team::DesiredTicketPrice() const {
    // Planning with at least a fifth of the seats keeps an empty ground from driving the price up
    // without bound.
    const int crowd =
        TruncateToInt(std::max(stadium.OccupancyRate(), LOWEST_PLANNED_OCCUPANCY) * stadium.NumberSeats());
    const float breakEven = Single(SALARY_BILLS_PER_GATE * totalSalaries) / Single(crowd);
    const float discount = moneyRatio > RICH_CLUB_MONEY_RATIO ? std::sqrt(moneyRatio - RICH_CLUB_MONEY_RATIO) + 1 : 1;
    const float surcharge = Single(averageSkill) * TICKET_SURCHARGE_AT_MAX_SKILL / PLAYER_SKILL_MAX;
    return Single(static_cast<double>(breakEven) / discount + surcharge);
}

void Team::SetInitialTicketPrice() {
    myTicketPrice = DesiredTicketPrice();
}

// Moves the price 3% of the way to the desired one, within limits. From 20 with 40 desired it goes
// to 20.6; with 220 desired it would be 26, but stops at 1.1 * 20 + 1 = 23. The extra 1 on both
// sides lets a very low price move too.
void Team::UpdateTargetTicketPrice() {
    const float target = TICKET_DESIRED_WEIGHT * DesiredTicketPrice() + TICKET_CURRENT_WEIGHT * myTicketPrice;
    const float lowest = TICKET_LARGEST_CUT * myTicketPrice - 1;
    const float highest = TICKET_LARGEST_RISE * myTicketPrice + 1;
    myTicketPrice = std::max(std::min(std::max(target, lowest), highest), TICKET_PRICE_MIN);
}

// Only whole steps count: an average skill of 50 gives sqrt(50) * 5 = 35.4, thus 35 loan steps,
// unless LOAN_MAX is less.
std::int64_t Team::GetMaxLoan() const {
    const std::int64_t steps = TruncateToInt64(std::sqrt(Single(averageSkill)) * LOAN_STEPS_PER_ROOT_OF_SKILL);
    return std::min(steps * LOAN_STEP, LOAN_MAX);
}

LoanChange Team::CanChangeLoan() const {
    // A club that still owes money gets past this even when its limit is zero, so it can pay the
    // loan back.
    if (bankLoanValue == 0 && GetMaxLoan() == 0) {
        return LoanChange::Unavailable;
    }
    return teamMatch.bankLoanChanged ? LoanChange::NextRound : LoanChange::OK;
}

// The smallest loan that leaves the balance at zero or above, rounded up to whole steps: a
// shortfall of one and a half steps gives two. With a negative balance it can exceed the present
// loan.
std::int64_t Team::GetLowestLoan() const {
    const std::int64_t shortfall = bankLoanValue - Money();
    return shortfall > 0 ? (shortfall + LOAN_STEP - 1) / LOAN_STEP * LOAN_STEP : 0;
}

void Team::ChangeLoan(std::int64_t newLoan) {
    // An unchanged loan leaves before the flag is set and so does not use up the round's change.
    if (newLoan == bankLoanValue) {
        return;
    }
    if (newLoan > bankLoanValue) {
        ApplyForLoan(newLoan - bankLoanValue);
    } else {
        PayLoan(bankLoanValue - newLoan);
    }
    teamMatch.bankLoanChanged = true;
}

void Team::ApplyForLoan(std::int64_t amount) {
    bankLoanValue += amount;
    MoneyTransaction(amount, TransactionType::Loan);
}

// The whole amount leaves the account even where the debt stops at zero, so it must not exceed
// what is owed.
void Team::PayLoan(std::int64_t amount) {
    bankLoanValue = std::max<std::int64_t>(bankLoanValue - amount, 0);
    MoneyTransaction(-amount, TransactionType::Loan);
}

std::int64_t Team::GetBankInterestValue(std::int64_t amount) {
    return TruncateToInt64(Single(amount) * LOAN_INTEREST);
}

void Team::PayInterest() {
    MoneyTransaction(-GetBankInterestValue(bankLoanValue), TransactionType::LoanInterest);
}

void Team::TryPayLoan() {
    const std::int64_t affordableSteps = SpareMoney(this) / LOAN_STEP;
    if (bankLoanValue > 0 && affordableSteps > 0) {
        // Pays in whole steps, but never more than the debt, so a last odd remainder is cleared as
        // well.
        PayLoan(std::min(affordableSteps * LOAN_STEP, bankLoanValue));
    }
}

// Falls as the season goes on, since it grows with the root of the days left. With 36 days left
// and an average skill of 50 the appeal is 6 * 50 / 40 = 7.5, rounded up to 8 steps: 2,500,000
// with the base. Zero means there is nothing to collect.
std::int64_t Team::GetSponsorshipValue() const {
    if (!ZubafonOptions::instance->extras.sponsorship || teamSeason.receivedSponsorship) {
        return 0;
    }
    const GameProperties& career = World::instance->properties;
    const float days = Single(career.globalCalendar.Count());
    const float daysLeft = (1 - Single(career.gameDay.currentCalendarDay) / days) * days;
    const float appeal = std::sqrt(daysLeft) * Single(averageSkill) / SPONSORSHIP_REFERENCE_SKILL;
    return TruncateToInt(std::ceil(appeal)) * SPONSORSHIP_STEP + SPONSORSHIP_BASE;
}

std::int64_t Team::PaySponsorship() {
    const std::int64_t value = GetSponsorshipValue();
    if (value > 0) {
        MoneyTransaction(value, TransactionType::Sponsorship);
        // From here on GetSponsorshipValue returns 0, which keeps the money from being paid twice.
        teamSeason.receivedSponsorship = true;
    }
    return value;
}

bool Team::CanBuyStadiumSeats() const {
    return stadium.MayIncreaseNumberSeats() && Money() >= stadium.GetNewBenchPrice();
}

void Team::BuyStadiumSeats() {
    // The price is taken before the seats are added, since the new block may reach the next price
    // step.
    MoneyTransaction(-stadium.GetNewBenchPrice(), TransactionType::Stadium);
    stadium.IncreaseNumberSeats(STADIUM_SEATS_BLOCK_SIZE);
}

// Unlike CanBuyStadiumSeats, this leaves the salary reserve untouched and wants the ground to be
// well filled.
void Team::TryBuildStadium() {
    if (stadium.OccupancyRate() >= OCCUPANCY_TO_BUILD && stadium.MayIncreaseNumberSeats() &&
        stadium.GetNewBenchPrice() < SpareMoney(this)) {
        BuyStadiumSeats();
    }
}
