/*
 * Tests the bank, loan and stadium screens in two ways. FinanceJourney goes through the hub menu
 * and plays a match day between two loans, checking each booking against the bank statement.
 * FinanceScreen opens a view directly on a club whose money, loan or seats were set beforehand,
 * and counts how often the view runs its close action. Both compare what the screen shows with the
 * state of the club model.
 */
#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "model/world/WorldObjects.h"
#include "screens/matchday/HubFixture.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"

namespace {

using testing::HasSubstr;

/// Through the hub's finance menu, as a coach goes.
struct FinanceJourney : HubFixture {
    void OpenFromHub(const std::string& entry) { player.ChooseFromHubMenu("financeButton", entry); }

    /// The statement on screen ends with this move, and its balance is the club's money.
    void ExpectNewestMove(std::int64_t amount, const std::string& descriptionKey) {
        // The bank keeps its newest transaction last, while the statement shows it in row 0.
        const Transaction& booked = *club->teamBank.transactions.Last();
        // A failed ASSERT leaves this helper alone; the calling test carries on.
        ASSERT_EQ(booked.amount, amount);
        OpenFromHub("TEAM_FINANCEBANKBUTTON");
        game.WaitForView("BankView");
        EXPECT_EQ(game.RowCount("moves"), club->NumBankTransactions());
        EXPECT_EQ(game.RowField("moves", 0, "description"), Translate(descriptionKey));
        EXPECT_EQ(game.RowField("moves", 0, "movement"), Util::MoneyString(amount));
        EXPECT_EQ(game.RowField("moves", 0, "balance"), Util::MoneyString(club->Money()));
        EXPECT_EQ(booked.currentBalance, club->Money());
        EXPECT_THAT(game.Text("subtitle"), HasSubstr(Util::MoneyString(club->Money())));
        game.Back();
    }

    Journey player{game};
};

TEST_F(FinanceJourney, ALoanIsTakenInOneRoundAndRepaidInTheNext) {
    OpenHub();
    const std::int64_t money = club->Money();
    OpenFromHub("MENU_BANK_LOAN");
    // The slider counts in millions, so 3 asks for 3'000'000, and the interest expected below is
    // one percent of that, 30'000.
    game.Slide("loanSlider", 3);
    EXPECT_THAT(game.Text("interestValue"), HasSubstr(Util::MoneyString(30'000)));
    game.Press("okButton");
    EXPECT_TRUE(game.Shows(Util::MoneyString(3'000'000)));
    game.Press("yesButton");
    EXPECT_EQ(club->BankLoanValue(), 3'000'000);
    EXPECT_EQ(club->Money(), money + 3'000'000);
    EXPECT_EQ(game.TopView(), "TeamMainView");
    ExpectNewestMove(3'000'000, "TEAM_BALANCE_LOAN");

    // A second visit in the same round finds the loan locked, with a toast naming the next round
    // as the time to return.
    OpenFromHub("MENU_BANK_LOAN");
    EXPECT_TRUE(game.IsVisible("unavailable"));
    EXPECT_FALSE(game.IsVisible("okButton"));
    EXPECT_THAT(game.Toast(), HasSubstr(Translate("BANK_LOAN_NEXT_ROUND")));
    game.Back();
    EXPECT_EQ(game.TopView(), "TeamMainView");

    player.PlayMatchDay();
    OpenFromHub("MENU_BANK_LOAN");
    // The slider sets the loan that remains, not the amount to move, so 0 pays back the whole
    // 3'000'000 and books it as a negative move.
    game.Slide("loanSlider", 0);
    game.Press("okButton");
    EXPECT_TRUE(game.Shows("BANK_LOAN_PAYBACK_TOTAL"));
    game.Press("yesButton");
    EXPECT_EQ(club->BankLoanValue(), 0);
    ExpectNewestMove(-3'000'000, "TEAM_BALANCE_LOAN");
}

TEST_F(FinanceJourney, SeatsAreBuiltBlockByBlockAndPaidAtOnce) {
    club->teamBank.AddMoney(20'000'000);
    OpenHub();
    const int seats = club->stadium.NumberSeats();
    // Read before buying, because the statement has to show the price that applied to this block.
    const std::int64_t price = club->stadium.GetNewBenchPrice();
    OpenFromHub("TEAM_FINANCESTADIUMBUTTON");
    // Declining the question first shows that the buy button alone builds nothing.
    game.Press("buyButton");
    game.Press("noButton");
    EXPECT_EQ(club->stadium.NumberSeats(), seats);
    game.Press("buyButton");
    game.Press("yesButton");
    EXPECT_EQ(club->stadium.NumberSeats(), seats + STADIUM_SEATS_BLOCK_SIZE);
    EXPECT_EQ(game.Text("seats/value"), Util::AttendanceString(seats + STADIUM_SEATS_BLOCK_SIZE));
    EXPECT_THAT(game.Text("money"), HasSubstr(Util::MoneyString(club->Money())));
    game.Back();
    EXPECT_EQ(game.TopView(), "TeamMainView");
    ExpectNewestMove(-price, "TEAM_BALANCE_STADIUM");
}

/// The loan and stadium screens opened straight on a club in a given state.
struct FinanceScreen : testing::Test {
    void SetUp() override { club = game.PrepareCareer(); }

    // The loan is set before the money, so that the last step can bring the balance to the exact
    // amount whatever the loan change did to it.
    void Prepare(std::int64_t money, std::int64_t loan) {
        club->ChangeLoan(loan);
        // A loan marked as changed this round would open the view in its unavailable state,
        // without a usable slider.
        club->teamMatch.bankLoanChanged = false;
        club->teamBank.AddMoney(money - club->Money());
        Screens().ShowBankLoanView(club, [this] { ++closeActions; });
        game.WaitForView("BankLoanView");
    }

    double SliderValue() { return std::stod(game.Property("loanSlider", "value")); }

    GameDriver game;
    Team* club = nullptr;
    int closeActions = 0;
};

TEST_F(FinanceScreen, TheLoanSliderKeepsToLoansTheClubCanPayBackAndBackAlwaysLeaves) {
    struct Case {
        std::int64_t money;
        std::int64_t loan;
        double slideTo;
        double expected;  ///< In millions; -1 for the slider's end.
    };
    // The slider moves up to the first whole million that leaves the club out of debt. With
    // 2'500'000 and a loan of 5'000'000, choosing 2 would leave -500'000, so it goes to 3, which
    // leaves 500'000; choosing 4 is accepted as it is. At -900'000'000 no step is enough and the
    // slider stops at its end.
    for (const Case& step :
         {Case{2'500'000, 5'000'000, 0, 3}, Case{2'500'000, 5'000'000, 2, 3}, Case{2'500'000, 5'000'000, 4, 4},
          Case{-1'500'000, 0, 1, 2}, Case{-900'000'000, 0, 1, -1}, Case{10'000'000, 0, 0, 0}}) {
        Prepare(step.money, step.loan);
        const double end = std::stod(game.Property("loanSlider", "to"));
        game.Slide("loanSlider", step.slideTo);
        const double expected = step.expected < 0 ? end : step.expected;
        EXPECT_EQ(SliderValue(), expected) << step.money << " with a loan of " << step.loan;
        EXPECT_LE(SliderValue(), end);
        // The new loan comes in and the old one is paid off: 2'500'000 + 3'000'000 - 5'000'000
        // leaves 500'000.
        const std::int64_t after = step.money + static_cast<std::int64_t>(expected) * LOAN_STEP - step.loan;
        EXPECT_EQ(game.Text("money/value"), Util::MoneyString(after));
        // A toast appears exactly when the slider did not stay where it was put.
        EXPECT_EQ(game.Toast().empty(), expected == step.slideTo);
        game.Back();
        EXPECT_FALSE(game.IsOpen("BankLoanView"));
        EXPECT_EQ(club->BankLoanValue(), step.loan);
        EXPECT_EQ(club->Money(), step.money);
        // Lets the toast run out, since the third case expects none right after two cases that
        // raise one.
        game.PassSeconds(5);
    }
    // Leaving with Back does not count as a change, so the callback has not run in any of the
    // cases.
    EXPECT_EQ(closeActions, 0);
}

TEST_F(FinanceScreen, ALoanAboveTheMaximumStaysWithinReachAndOkAloneChangesNothing) {
    const std::int64_t maximum = club->GetMaxLoan();
    Prepare(60'000'000, maximum + 2 * LOAN_STEP);
    // Whole steps only: a maximum of 7'500'000 would give a loan of 9'500'000 and a slider ending
    // at 9. Pressing OK there must still keep the exact loan and not round it down.
    const std::int64_t lastStep = maximum / LOAN_STEP + 2;
    EXPECT_EQ(std::stod(game.Property("loanSlider", "to")), static_cast<double>(lastStep));
    EXPECT_THAT(game.Text("maxLoan"), HasSubstr(Util::MoneyString(maximum)));
    game.Press("okButton");
    EXPECT_FALSE(game.IsOpen("BankLoanView"));
    EXPECT_FALSE(game.IsOpen("DialogPopUpView"));
    EXPECT_EQ(club->BankLoanValue(), maximum + 2 * LOAN_STEP);
    EXPECT_EQ(closeActions, 0);

    Prepare(60'000'000, maximum + 2 * LOAN_STEP);
    game.Slide("loanSlider", 1);
    game.Press("okButton");
    // Refusing the question returns to the loan view with the choice intact, so OK can be pressed
    // again at once.
    game.Press("noButton");
    EXPECT_TRUE(game.IsOpen("BankLoanView"));
    game.Press("okButton");
    game.Press("yesButton");
    EXPECT_EQ(club->BankLoanValue(), LOAN_STEP);
    EXPECT_EQ(closeActions, 1);
}

TEST_F(FinanceScreen, TheStadiumIsFullAfterTheLastBlockWhichMayTakeTheLastEuro) {
    // Leaves room for exactly one more block, whatever size the stadium started with.
    club->stadium.IncreaseNumberSeats(STADIUM_MAX_NUMBER_SEATS - STADIUM_SEATS_BLOCK_SIZE -
                                      club->stadium.NumberSeats());
    // The balance equals the price, the smallest amount that can pay for the block.
    club->teamBank.AddMoney(club->stadium.GetNewBenchPrice() - club->Money());
    Screens().ShowStadiumView(club, [this] { ++closeActions; });
    game.Press("buyButton");
    game.Press("yesButton");
    EXPECT_EQ(club->stadium.NumberSeats(), STADIUM_MAX_NUMBER_SEATS);
    EXPECT_EQ(club->Money(), 0);
    EXPECT_TRUE(game.Shows("STADIUM_FULL"));
    EXPECT_FALSE(game.IsEnabled("buyButton"));
    game.Back();
    EXPECT_EQ(closeActions, 1);
}

}  // namespace
