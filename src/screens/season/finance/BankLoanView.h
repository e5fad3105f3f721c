#pragma once

#include <cstdint>

#include "ui/ZubView.h"

class Team;

/// Where a human coach borrows from the bank or pays his loan back, in whole millions and once a round. A slider picks
/// the new loan; it refuses any that would leave the club unable to pay back the difference.
class BankLoanView : public ZubView {
public:
    /// `onClose` runs after a confirmed change.
    void Initialize(Team* club, Action onClose);

private:
    void ShowUnavailable(const char* reason);
    void OnSliderValueChanged(float amount);
    void ShowLoan(std::int64_t loan);
    void WarnUnablePayBack();
    void OkPressed();
    void ConfirmChanges();

    Team* team = nullptr;
    Action onCloseView;
    std::int64_t curMaxLoan = 0;  ///< Taken once, when the screen opens.
    std::int64_t topSteps = 0;    ///< The slider's end: the larger of that maximum and the loan.
    std::int64_t loanSteps = 0;   ///< The slider's loan, in steps of `LOAN_STEP`.
    bool canShowToastMessage = true;
};
