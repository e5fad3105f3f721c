/*
 * Lets a club's loan be changed with a slider, counted in steps of LOAN_STEP. Initialize and the
 * slider handler both end in ShowLoan, which records the choice in `loanSteps` and previews its
 * effect. OkPressed turns that choice into a question, and only ConfirmChanges writes it to the
 * club, so leaving the screen earlier changes nothing.
 */
#include "screens/season/finance/BankLoanView.h"

#include <fmt/format.h>

#include "model/club/Team.h"
#include "platform/Numbers.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

namespace {

constexpr double PAY_BACK_WARNING_SECONDS = 2;

std::string InterestPercentage() {
    // The format drops trailing zeros: a rate of 0.05 gives "5" and 0.025 gives "2.5".
    return fmt::format("{:g}", LOAN_INTEREST * 100);
}

}  // namespace

void BankLoanView::Initialize(Team* club, Action onClose) {
    team = club;
    onCloseView = std::move(onClose);
    curMaxLoan = team->GetMaxLoan();
    const std::int64_t loan = team->BankLoanValue();
    // A loan can exceed the present maximum, and the slider must still reach it: with a maximum of
    // 3 steps and a loan of 5, it ends at 5.
    topSteps = std::max(curMaxLoan, loan) / LOAN_STEP;
    Set({{"logo", DrawLogoOnImage(team)},
         {"teamName", team->Name()},
         {"currentLoan", Util::MoneyString(loan)},
         {"maxLoan", Translate("BANK_LOAN_MAX", Util::MoneyString(curMaxLoan))},
         {"minimumText", Util::MoneyString(0)},
         {"maximumText", Util::MoneyString(curMaxLoan)},
         {"interestPercentage", Translate("BANK_INTEREST_PERCENTAGE", InterestPercentage())},
         {"sliderMaximum", topSteps},
         {"refused", false},
         {"unavailable", ""},
         {"OnSliderValueChanged", [this](float amount) { OnSliderValueChanged(amount); }},
         {"OkPressed", [this] { OkPressed(); }}});
    // The slider opens on the loan as it stands, even where that is below what the club could pay back to.
    ShowLoan(loan);
    // Comes after the fields are set, because the Set above blanks `unavailable` and would wipe
    // out the reason.
    switch (team->CanChangeLoan()) {
        case LoanChange::Unavailable:
            ShowUnavailable("BANK_LOAN_UNAVAILABLE");
            break;
        case LoanChange::NextRound:
            ShowUnavailable("BANK_LOAN_NEXT_ROUND");
            break;
        case LoanChange::OK:
            break;
    }
}

// The field gets the translated text, the toast the key itself.
void BankLoanView::ShowUnavailable(const char* reason) {
    Set("unavailable", Translate(reason));
    Screens().ShowToastMessage(reason);
}

void BankLoanView::OnSliderValueChanged(float amount) {
    // Drops the fraction and keeps the pick within the slider, from 0 to `topSteps`.
    const std::int64_t picked = std::clamp<std::int64_t>(TruncateToInt64(amount), 0, topSteps);
    // Capped so that the limit cannot lie beyond the slider's end.
    const std::int64_t lowest = std::min(team->GetLowestLoan() / LOAN_STEP, topSteps);
    const bool refused = picked < lowest;
    Set("refused", refused);
    // A refused pick is replaced by the lowest loan possible: with a limit of 3 steps, a pick of 1
    // shows 3 and warns, while 4 is taken as it is.
    ShowLoan((refused ? lowest : picked) * LOAN_STEP);
    if (refused) {
        WarnUnablePayBack();
    }
}

void BankLoanView::ShowLoan(std::int64_t loan) {
    loanSteps = loan / LOAN_STEP;
    const std::int64_t interest = Team::GetBankInterestValue(loan);
    // The preview takes the present loan out of the club's money and puts the new one in: with 10
    // in hand and a loan of 4, picking 6 shows 12. Without interest its line stays blank.
    Set({{"loanSteps", loanSteps},
         {"loanValue", Util::MoneyString(loan)},
         {"interestValue", interest > 0 ? Translate("BANK_INTEREST_DESC", Util::MoneyString(interest)) : ""},
         {"money", Util::MoneyString(team->Money() + loan - team->BankLoanValue())}});
}

// Dragging the slider can be refused many times in a row; the flag holds back further warnings
// until the pause is over.
void BankLoanView::WarnUnablePayBack() {
    if (!canShowToastMessage) {
        return;
    }
    Screens().ShowToastMessage("BANK_LOAN_UNABLE_PAYBACK");
    canShowToastMessage = false;
    routines.Start([this]() -> Routine {
        co_await Seconds(PAY_BACK_WARNING_SECONDS);
        canShowToastMessage = true;
    });
}

void BankLoanView::OkPressed() {
    const std::int64_t loan = team->BankLoanValue();
    const std::int64_t picked = loanSteps * LOAN_STEP;
    // An unchanged loan closes the screen without a question and without running `onCloseView`.
    if (picked == loan) {
        Close();
        return;
    }
    const std::string newLoan = Util::MoneyString(picked);
    const std::string interest = Util::MoneyString(Team::GetBankInterestValue(picked));
    const std::string percentage = InterestPercentage();
    std::string text;
    // Equal values are already dealt with, so a loan of 0 means a new one. From a loan of 4,
    // picking 6 reports an increase of 2, picking 1 a decrease of 3, and picking 0 full repayment.
    if (loan == 0) {
        text = Translate("BANK_LOAN_RESUME_NEW", newLoan, interest, percentage);
    } else if (picked > loan) {
        text = Translate("BANK_LOAN_RESUME_INCREASE", Util::MoneyString(picked - loan), newLoan, interest, percentage);
    } else if (picked > 0) {
        text = Translate("BANK_LOAN_RESUME_DECREASE", Util::MoneyString(loan - picked), newLoan, interest, percentage);
    } else {
        text = Translate("BANK_LOAN_PAYBACK_TOTAL");
    }
    // WhileOpen ties the confirmation to this screen, so it does nothing once the screen has
    // closed.
    Screens().ShowDialogPopUp("BANK_CONFIRM_LOAN", text, WhileOpen([this] { ConfirmChanges(); }), {});
}

void BankLoanView::ConfirmChanges() {
    team->ChangeLoan(loanSteps * LOAN_STEP);
    // Copied first, since Close may destroy this view and its members. The callback runs last,
    // when the loan has changed and the screen is closed.
    const Action onClose = onCloseView;
    Close();
    RunIfSet(onClose);
}

void ScreenController::ShowBankLoanView(Team* team, Action onCloseView) {
    ZubView::Open<BankLoanView>(team, std::move(onCloseView));
}
