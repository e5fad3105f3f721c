#pragma once

#include <memory>
#include <string>

#include "model/coach/Account.h"
#include "online/AccountCommands.h"
#include "ui/ScreenController.h"
#include "ui/ZubView.h"

/// Where a human coach gets his name and, if he wants one, an online account: he signs up, logs in or recovers his
/// password. It works on a copy of the account, and ends by handing that over, by skipping, or with no result.
/// While the settings name no server it asks for the name alone.
class AccountView : public ZubView {
public:
    using ViewMode = AccountViewMode;
    using AccountAction = ScreenController::AccountAction;

    /// Without an account, for a new coach.
    void Initialize(ViewMode startingMode, const std::shared_ptr<Account>& account, AccountAction onComplete);
    /// First asks the server whether the coach has an account, and then offers to log in or to sign up.
    void Initialize(ViewMode startingMode, const std::shared_ptr<Account>& account, AccountAction onComplete,
                    Action onSkip);

    /// From the password update it only goes back to the login.
    void Close() override;

private:
    // The panels (AccountView.cpp)
    void Prepare(const std::shared_ptr<Account>& account, AccountAction onComplete);
    void DefineMode(ViewMode mode);
    void ShowUpdatePassword();
    void YesButton();
    void CoachComplete();
    void IgnoreAccountCreation();
    void TryRecordCoach() const;
    std::string Typed(std::string_view field) const { return Get<std::string>(field); }
    std::string Trimmed(std::string_view field) const;

    // The checks and the requests (AccountRequests.cpp)
    void CoachHasAccount();
    void TryLogin();
    void TryRegister();
    void RecoverPasswordPressed();
    void TryUpdatePassword();
    void CompleteWithMessage(const std::string& key);
    void ConnectionFailed(std::string error);
    /// Covers the screen until the answer is in; `onSuccess` runs only when the server agrees.
    template <class Form>
    void Send(const Form& form, AccountCommands::ReplyAction onSuccess, AccountCommands::ReplyAction onRefusal = {});

    ViewMode currentMode = ViewMode::Login;
    Account coachAccount;
    AccountAction onCoachComplete;
    Action ignoreAccountCreation;
    bool playerWantsToCreateAccount = false;  ///< The season is waiting, so leaving counts as skipping.
};
