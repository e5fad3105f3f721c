/*
 * Leads the bank statement, ticket income, loan and stadium screens through their states, with a
 * Shoot at each. The club's loan, money, seats and loan mark are changed between openings, since
 * each state is chosen by the model the view is opened on.
 */
#include "driver/Tour.h"
#include "model/world/WorldObjects.h"
#include "screens/season/FastForward.h"
#include "ui/ScreenController.h"

namespace {

TEST_F(Tour, FinanceStatements) {
    Team* club = game.PrepareCareer();
    // Match days have to be played first, so that the statements have entries to show.
    FastForward(game, 0, 8);
    Screens().ShowBankAccount(club->teamBank);
    Shoot();
    game.Back();
    Screens().ShowTicketsView(club->teamTicketIncomeList);
    Shoot();
    game.Back();

    const Bank noMoves;
    Screens().ShowBankAccount(noMoves);
    Shoot("empty");
    game.Back();
    const ZubLimitedList<TicketIncome> noGates(TICKETINCOME_LENGTH_HUMAN_MAX);
    Screens().ShowTicketsView(noGates);
    Shoot("empty");
}

TEST_F(Tour, FinanceLoan) {
    Team* club = game.PrepareCareer();
    Screens().ShowBankLoanView(club, {});
    Shoot();
    game.Slide("loanSlider", 4);
    Shoot("borrowing");
    game.Back();

    club->ChangeLoan(club->GetMaxLoan());
    club->teamMatch.bankLoanChanged = false;
    Screens().ShowBankLoanView(club, {});
    Shoot("atLimit");
    game.Back();

    club->ChangeLoan(0);
    club->teamMatch.bankLoanChanged = false;
    // Brings the balance to -2'500'000 whatever it was; a loan of one million would still leave
    // the club in debt, which makes the slider correct itself.
    club->teamBank.AddMoney(-club->Money() - 2'500'000);
    Screens().ShowBankLoanView(club, {});
    game.Slide("loanSlider", 1);
    Shoot("inDebt");
    game.Back();

    // With this mark set, the view opens as it does after a loan was already changed in the round.
    club->teamMatch.bankLoanChanged = true;
    Screens().ShowBankLoanView(club, {});
    Shoot("nextRound");
}

TEST_F(Tour, FinanceStadium) {
    Team* club = game.PrepareCareer();
    Screens().ShowStadiumView(club, {});
    Shoot();
    game.Back();

    club->stadium.IncreaseNumberSeats(STADIUM_MAX_NUMBER_SEATS);
    Screens().ShowStadiumView(club, {});
    Shoot("full");
}

}  // namespace
