/*
 * Checks how a club's money moves: bookings, loans, ticket prices, sponsorship, stadium building
 * and the sums for a club with no players. The tests build clubs with NewClub, which takes the
 * opening balance, then the number of keepers and of field players. They act through Team or
 * Stadium calls and read the effect back from the balance, the season's buckets or the last bank
 * transaction. Steps inside a test build on one another, so moving a call changes the numbers
 * expected after it.
 */
#include "model/ClubFixture.h"

using Finances = ClubFixture;

namespace {
// The wages of a default club: twenty players on 8600 make 172,000. Several expected values below
// are multiples of it, so changing the squad size or the wage in the fixture shifts them too.
constexpr std::int64_t SALARY_BILL = 20LL * 8600;
}

TEST_F(Finances, EveryMoveFeedsItsBucket) {
    using enum TransactionType;
    Team* club = NewClub();
    // The amounts are distinct so that a sum in the wrong bucket shows up. Loan comes twice
    // because the sign decides between the incoming and the outgoing bucket, and the undefined
    // type 99 must land in the last outgoing one.
    const std::pair<std::int64_t, TransactionType> moves[] = {{1, TicketsLeague},
                                                              {2, TicketsFinalPhase},
                                                              {4, PlayerSold},
                                                              {5, Prize},
                                                              {6, Sponsorship},
                                                              {7, Loan},
                                                              {8, Other},
                                                              {-9, Salaries},
                                                              {-10, PlayerBought},
                                                              {-11, Stadium},
                                                              {-12, Loan},
                                                              {-13, LoanInterest},
                                                              {-14, TransactionType{99}},
                                                              {1000, InitialMoney}};
    for (const auto& [amount, type] : moves) {
        club->MoneyTransaction(amount, type);
    }

    // Both ticket types share a bucket, 1 + 2 = 3. Income is 3+4+5+6+7+8 = 33 and spending
    // 9+10+11+12+13+14 = 69. The initial 1000 is in neither sum but does count in the balance:
    // 1000 + 33 - 69 = 964.
    EXPECT_THAT(club->teamSeason.seasonBalance,
                testing::FieldsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 33, 69, 964));
    EXPECT_EQ(club->Money(), 964);

    // On top of the 964 already there this would pass the maximum, so the balance has to stop at
    // BANK_AMOUNT_MAX.
    club->MoneyTransaction(BANK_AMOUNT_MAX, Other);
    EXPECT_EQ(club->teamBank.transactions.Last()->currentBalance, BANK_AMOUNT_MAX);
}

TEST_F(Finances, APrizeIsPaidIntoTheNextSeason) {
    Team* club = NewClub();
    club->PaySalaries();
    club->MoneyTransaction(500, TransactionType::Prize, true,
                           CoachEvent(CoachEventType::CompetitionSecond, nullptr, {}));
    // The prize is held back: the balance shows the wages alone.
    EXPECT_EQ(club->Money(), -SALARY_BILL);

    club->BeginSeason();
    // The new season's buckets start from zero and then receive the waiting prize, so the 172,000
    // of wages no longer counts here, although it stays in the bank balance.
    EXPECT_EQ(club->teamSeason.seasonBalance.totalBalance, 500);
    EXPECT_EQ(club->teamBank.transactions.Last()->GetDescription(), "Prize: Runners-up");

    // A second season start must not pay the same prize again.
    club->BeginSeason();
    EXPECT_EQ(club->Money(), 500 - SALARY_BILL);
}

TEST_F(Finances, ALoanCostsInterestUntilTheComputerRepaysIt) {
    // The opening balance is 516,000 - 500,000 = 16,000, so even with the loan of 3,000,000 the
    // club can't repay everything and still hold three salary bills.
    Team* club = NewClub(3 * SALARY_BILL - 500'000);
    EXPECT_EQ(club->GetMaxLoan(), 35'000'000);
    club->ApplyForLoan(3'000'000);
    club->SettleFinancesAfterMatch();
    // Interest for one match is one per cent of the loan: 3,000,000 gives 30,000.
    EXPECT_EQ(club->teamSeason.seasonBalance.outLoanInterest, 30'000);

    club->TryPayLoan();
    EXPECT_EQ(club->BankLoanValue(), 1'000'000);

    club->teamBank.AddMoney(9'000'000);
    club->TryPayLoan();
    EXPECT_EQ(club->BankLoanValue(), 0);
    // The bucket adds up both repayments, 2,000,000 and then 1,000,000.
    EXPECT_EQ(club->teamSeason.seasonBalance.outLoan, 3'000'000);
}

TEST_F(Finances, ACoachChangesTheLoanOnceARoundAndNeverIntoTheRed) {
    Team* club = NewClub();
    EXPECT_EQ(club->CanChangeLoan(), LoanChange::OK);
    // Money, loan, the smallest loan the club can pay back down to.
    for (const auto [money, loan, lowest] : {std::array<std::int64_t, 3>{2'500'000, 5'000'000, 3'000'000},
                                             {5'000'000, 5'000'000, 0},
                                             {-1, 0, 1'000'000},
                                             {-3'000'000, 0, 3'000'000},
                                             {7'000'000, 2'000'000, 0}}) {
        // Adding the difference sets the balance to exactly the row's value, whatever the previous
        // row left behind.
        club->teamBank.AddMoney(money - club->Money());
        club->ChangeLoan(loan);
        // A loan change sets this flag and blocks another one in the same round, so it is cleared
        // for the next row.
        club->teamMatch.bankLoanChanged = false;
        // Changing the loan moved money as well, so the balance has to be set a second time before
        // the check.
        club->teamBank.AddMoney(money - club->Money());
        // Repayment goes in whole millions. With 2,500,000 in the bank, two of the five can be
        // paid back, leaving 3,000,000. A debt rounds up, so -1 already calls for 1,000,000, and
        // the result doesn't drop below zero when there is more money than loan.
        EXPECT_EQ(club->GetLowestLoan(), lowest) << money << " with a loan of " << loan;
    }

    // ChangeLoan takes the new total, not the difference. The last row left 7,000,000 and a loan
    // of 2,000,000, so going to 4,000,000 adds 2,000,000 to the bank.
    club->ChangeLoan(4'000'000);
    EXPECT_EQ(club->BankLoanValue(), 4'000'000);
    EXPECT_EQ(club->Money(), 9'000'000);
    EXPECT_EQ(club->CanChangeLoan(), LoanChange::NextRound);
    // Resetting the match data starts a new round and lifts the block.
    club->teamMatch.Reset();
    club->ChangeLoan(0);
    EXPECT_EQ(club->BankLoanValue(), 0);
    EXPECT_EQ(club->Money(), 5'000'000);
    EXPECT_EQ(club->teamBank.transactions.Last()->amount, -4'000'000);

    Team* unknown = NewClub(0, 0, 0);
    EXPECT_EQ(unknown->CanChangeLoan(), LoanChange::Unavailable);
}

TEST_F(Finances, TheTicketPriceCreepsTowardsOneThatPaysTheSalaries) {
    Team* club = NewClub(60 * SALARY_BILL);
    ASSERT_EQ(club->stadium.NumberSeats(), 25'000);
    // 27.52 equals four salary bills spread over the seats: 688,000 / 25,000. This is read before
    // the settlement, which updates moneyRatio and with it the desired price.
    EXPECT_NEAR(club->DesiredTicketPrice(), 27.52 + 5.0505, 0.001);

    club->SettleFinancesAfterMatch();

    EXPECT_FLOAT_EQ(club->moneyRatio, 6);
    // The price goes 3% of the way from 20 to the desired price. At a ratio of 6 the wage part is
    // divided by three, so the target is about 14.22 and the new price about 19.83.
    EXPECT_NEAR(club->myTicketPrice, 0.97 * 20 + 0.03 * (27.52 / 3 + 5.0505), 0.001);
}

TEST_F(Finances, TheSponsorPaysOnceASeason) {
    Team* club = NewClub();
    club->averageSkill = 60;
    for (int day = 0; day < 40; ++day) {
        world.properties.globalCalendar.Add({});
    }
    // With the option off nothing is paid, and the season's payment isn't used up either, as the
    // next call shows.
    EXPECT_EQ(club->PaySponsorship(), 0);

    services.options.extras.sponsorship = true;
    EXPECT_EQ(club->PaySponsorship(), 3'000'000);
    EXPECT_EQ(club->PaySponsorship(), 0);
    EXPECT_EQ(club->Money(), 3'000'000);
}

TEST_F(Finances, SeatsComeInBlocksThatGetDearer) {
    Stadium stadium;
    // The rows act on one stadium, so each starts from the seats of the row before. Seats are
    // added in blocks of 5,000: asking for 7,000 at 15,000 gives 20,000. Asking for 90,000 at
    // 70,000 stops at the limit of 100,000.
    for (const auto [increase, seats, millions] : {std::array{14'999, 15'000, 1},
                                                   {7000, 20'000, 2},
                                                   {30'000, 50'000, 3},
                                                   {20'000, 70'000, 4},
                                                   {90'000, 100'000, 4}}) {
        stadium.IncreaseNumberSeats(increase);
        EXPECT_EQ(stadium.NumberSeats(), seats);
        EXPECT_EQ(stadium.GetNewBenchPrice(), millions * 1'000'000);
    }
    EXPECT_FALSE(stadium.MayIncreaseNumberSeats());
}

TEST_F(Finances, TheComputerBuildsWhenTheGroundIsFullAndTheReserveStays) {
    Team* club = NewClub(3 * SALARY_BILL + 2'000'001);
    // The money is there, but no full house has been recorded yet, so nothing is built.
    club->TryBuildStadium();
    EXPECT_EQ(club->stadium.NumberSeats(), 25'000);

    for (int match = 0; match < 9; ++match) {
        club->stadium.UpdateOccupancyRate(25'000);
    }
    club->TryBuildStadium();
    // The first call spends 2,000,000 on a block and leaves three salary bills plus 1. The second
    // must then do nothing, or the reserve would be broken.
    club->TryBuildStadium();

    EXPECT_EQ(club->stadium.NumberSeats(), 30'000);
    EXPECT_EQ(club->Money(), 3 * SALARY_BILL + 1);
}

TEST_F(Finances, AClubWithoutPlayersStillGivesSoundNumbers) {
    // The star belongs to another club, as the empty ones have nobody to make an offer for.
    const Player* star = NewClub()->players[0];
    for (const std::int64_t money : {-5, 0, 5'000'000}) {
        Team* empty = NewClub(money, 0, 0);
        empty->Initialize();
        empty->SettleFinancesAfterMatch();
        empty->AutoUpdatePlayerSalaries();

        EXPECT_EQ(empty->TrySellPlayers().player, nullptr);
        EXPECT_EQ(empty->myTicketPrice, 1);
        EXPECT_EQ(empty->AverageSalaryForSkill(50), PLAYER_SALARY_MIN);
        // With no wages the reserve is zero, so the whole balance can be offered, and a negative
        // balance offers 0.
        EXPECT_EQ(empty->GetOfferForPlayer(star, 0, 0, star->FairPrice()), std::max<std::int64_t>(money, 0));
        EXPECT_LE(Player::GetFairSalary(50, empty, PLAYER_SALARY_MAX), PLAYER_SALARY_MAX);
    }
}
