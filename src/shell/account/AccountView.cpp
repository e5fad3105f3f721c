/*
 * Fills the account form and switches it between login, sign-up and password update. Both ways of
 * opening it run the same preparation first and then choose a mode, and the confirm button passes
 * control to the request that fits that mode. A completed form may record the coach, then destroys
 * the view and hands a fresh copy of the account to the callback. Skipping destroys the view too
 * and runs the other callback.
 */
#include "shell/account/AccountView.h"

#include "engine/DataManager.h"
#include "platform/Random.h"
#include "platform/Text.h"

void AccountView::Initialize(ViewMode startingMode, const std::shared_ptr<Account>& account, AccountAction onComplete) {
    Prepare(account, std::move(onComplete));
    const bool hasServer = ZubafonUrlManager::HasServer();
    // The null test comes first because it guards account->email. A missing account gets the tabs
    // in any starting mode, even OnlyRegister; an existing one gets them only while its email is
    // empty and the mode is not OnlyRegister.
    Set("hasTabs", hasServer && (!account || (startingMode != ViewMode::OnlyRegister && account->email.empty())));
    const bool signsUp = startingMode == ViewMode::Register || startingMode == ViewMode::OnlyRegister;
    // Without a server there is nothing to log in to, so even a start in Login ends up in
    // Register.
    DefineMode(signsUp || !hasServer ? ViewMode::Register : ViewMode::Login);
}

void AccountView::Initialize(ViewMode startingMode, const std::shared_ptr<Account>& account, AccountAction onComplete,
                             Action onSkip) {
    // Has to run before the Set below, because it puts createAccount, mustCreateAccount and
    // canSkip back to false.
    Prepare(account, std::move(onComplete));
    ignoreAccountCreation = std::move(onSkip);
    playerWantsToCreateAccount = startingMode == ViewMode::PlayerWantsToCreateAccount;
    const bool mustCreate = playerWantsToCreateAccount || startingMode == ViewMode::ForceCreateAccountForExistingCoach;
    Set({{"createAccount", mustCreate},
         {"mustCreateAccount", mustCreate},
         {"canSkip", ignoreAccountCreation != nullptr}});
    // A mode such as CreateAccountForExistingCoach matches none of the three form flags, so no
    // form is chosen until a later DefineMode.
    DefineMode(startingMode);
    CoachHasAccount();
}

void AccountView::Prepare(const std::shared_ptr<Account>& account, AccountAction onComplete) {
    // A new coach gets his GUID here, before anything is typed. Later steps recognise him by it,
    // since the account is copied along the way.
    coachAccount = account ? *account : Account{.guid = Random::NewGuid()};
    onCoachComplete = std::move(onComplete);
    for (const char* field : {"email", "password", "repeatPassword", "emailRecover", "code"}) {
        Set(field, "");
    }
    Set({{"coachName", coachAccount.coachName},
         {"hasServer", ZubafonUrlManager::HasServer()},
         {"hasTabs", false},
         {"createAccount", false},
         {"mustCreateAccount", false},
         {"canSkip", false},
         {"acceptTerms", false},
         {"saveCredentials", true},
         {"limits", Row{{"name", COACH_NAME_LENGTH_MAX},
                        {"email", COACH_EMAIL_LENGTH_MAX},
                        {"password", COACH_PASSWORD_LENGTH_MAX},
                        {"code", COACH_RECOVER_PASSWORD_CODE_LENGTH_MAX}}},
         {"BotToggles", [this](bool login) { DefineMode(login ? ViewMode::Login : ViewMode::Register); }},
         {"YesButton", [this] { YesButton(); }},
         {"RecoverPasswordPressed", [this] { RecoverPasswordPressed(); }},
         {"IgnoreAccountCreation", [this] { IgnoreAccountCreation(); }},
         {"TermsAndConditionsPressed",
          [] { ZubafonUrlManager::instance->OpenPageAppl(ZubafonUrlManager::PRIVACY_POLICY_PAGE); }}});
}

void AccountView::DefineMode(ViewMode mode) {
    currentMode = mode;
    Set({{"logsIn", mode == ViewMode::Login},
         {"signsUp", mode == ViewMode::Register},
         {"updatesPassword", mode == ViewMode::UpdatePassword}});
    ShowNewFace();  // Another form, which may have come with the server's answer.
}

void AccountView::ShowUpdatePassword() {
    // The email typed for the login is carried over, while the password is cleared so that it does
    // not turn up as the new one.
    Set({{"emailRecover", Trimmed("email")}, {"code", ""}, {"password", ""}, {"repeatPassword", ""}});
    DefineMode(ViewMode::UpdatePassword);
}

// In any mode but these three a press does nothing.
void AccountView::YesButton() {
    if (currentMode == ViewMode::Login) {
        TryLogin();
    } else if (currentMode == ViewMode::Register) {
        TryRegister();
    } else if (currentMode == ViewMode::UpdatePassword) {
        TryUpdatePassword();
    }
}

std::string AccountView::Trimmed(std::string_view field) const {
    return Text::Trim(Typed(field));
}

void AccountView::TryRecordCoach() const {
    // Someone who has only changed a password has no coach yet.
    if (Get<bool>("saveCredentials") && !coachAccount.coachName.empty()) {
        // The record gets its own copy, a different object from the one CoachComplete hands out,
        // so the two can be matched by GUID but not by pointer.
        DataManager::instance->EditOrAddRecordedCoach(std::make_shared<Account>(coachAccount));
    }
}

void AccountView::CoachComplete() {
    // Recording comes before the callback, which may look for this coach among the recorded ones.
    // The members are still read after Destroy, so the object has to outlive that call.
    TryRecordCoach();
    Destroy();
    if (onCoachComplete) {
        onCoachComplete(std::make_shared<Account>(coachAccount));
    }
}

void AccountView::IgnoreAccountCreation() {
    Destroy();
    // The action is taken out of the member before it runs, so a second call finds none and the
    // skip happens once.
    RunIfSet(std::exchange(ignoreAccountCreation, {}));
}

void AccountView::Close() {
    if (currentMode == ViewMode::UpdatePassword) {
        DefineMode(ViewMode::Login);
    } else if (playerWantsToCreateAccount) {
        IgnoreAccountCreation();
    } else {
        // Neither callback runs on this path, so the caller gets no result.
        Destroy();
    }
}

void ScreenController::ShowAccountView(AccountViewMode startingMode, std::shared_ptr<Account> coachAccount,
                                       AccountAction onCoachComplete) {
    ZubView::Open<AccountView>(startingMode, coachAccount, std::move(onCoachComplete));
}

void ScreenController::ShowAccountView(AccountViewMode startingMode, std::shared_ptr<Account> coachAccount,
                                       AccountAction onCoachComplete, Action ignoreAccountCreation) {
    // With no server the form is not opened at all: the skip action runs at once and
    // onCoachComplete is dropped.
    if (!ZubafonUrlManager::HasServer()) {
        RunIfSet(ignoreAccountCreation);
        return;
    }
    ZubView::Open<AccountView>(startingMode, coachAccount, std::move(onCoachComplete),
                               std::move(ignoreAccountCreation));
}
