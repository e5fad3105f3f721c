// What the account screen checks before it sends, and what it makes of the server's answers.

#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "shell/account/AccountView.h"

using namespace AccountCommands;

namespace {

/// Tells the player of the problem, unless the condition holds.
bool Require(bool condition, const char* problemKey) {
    if (!condition) {
        Screens().ShowToastMessage(problemKey);
    }
    // Handing the condition back lets checks be chained with && and ||; the chain stops at the
    // first failure, so the player sees one message at a time.
    return condition;
}

bool EmailIsOk(const std::string& email) {
    return Require(!email.empty(), "EMAIL_MISSING") && Require(Util::IsValidEmail(email), "EMAIL_NOT_VALID");
}

bool NewPasswordIsOk(const std::string& password, const std::string& repeated) {
    return Require(!password.empty(), "PASSWORD_MISSING") && Require(!repeated.empty(), "PASSWORD_REPEAT_MISSING") &&
           Require(password == repeated, "PASSWORD_DONT_MATCH");
}

}  // namespace

template <class Form>
void AccountView::Send(const Form& form, ReplyAction onSuccess, ReplyAction onRefusal) {
    // A refusal without a handler of its own is treated like a failed connection. In the other
    // cases the loading view is hidden before the handler runs, so that whatever the handler shows
    // comes after it; ConnectionFailed hides it itself.
    const auto answered = [this, onSuccess, onRefusal](const Reply& reply) {
        if (!reply.Succeeded() && !onRefusal) {
            return ConnectionFailed(reply.errorMsg);
        }
        Screens().HideLoadingView();
        (reply.Succeeded() ? onSuccess : onRefusal)(reply);
    };
    Screens().ShowLoadingView("WAIT_CONNECT_SERVER");
    // The qualified name selects the free function; plain Send would mean this member template.
    AccountCommands::Send(routines, form, answered, [this](const std::string& error) { ConnectionFailed(error); });
}

// Asks the server whether the coach's GUID already has an account and picks the panel from the
// answer: Login if so, Register if not. A refusal is thus an ordinary answer here and needs its
// own handler, or it would be shown as a connection error.
void AccountView::CoachHasAccount() {
    const auto hasAccount = [this](const Reply& reply) {
        // The tabs are offered only while no email is recorded for this coach.
        Set({{"email", reply.hiddenEmail}, {"hasTabs", coachAccount.email.empty()}});
        DefineMode(ViewMode::Login);
    };
    const auto hasNone = [this](const Reply& reply) {
        Log::Info("Error code: {0} -- Error Message: {1} -- [{2}] -- Current Mode: {3}",
                  reply.errorCode.value_or(NO_ERROR_CODE), reply.errorMsg, Translate(reply.errorMsg),
                  EnumName(currentMode));
        DefineMode(ViewMode::Register);
    };
    Send(CoachHasAccountForm{coachAccount.guid, Trimmed("coachName")}, hasAccount, hasNone);
}

void AccountView::TryLogin() {
    // The email is trimmed but the password is taken as typed, so spaces in it count.
    if (!EmailIsOk(Trimmed("email")) || !Require(!Typed("password").empty(), "PASSWORD_MISSING")) {
        return;
    }
    // The form is copied into the handler, so the account records what was sent even if the fields
    // are edited before the answer comes. Its password is the scrambled one.
    const LoginForm form{Trimmed("email"), ScramblePassword(Typed("password"))};
    Send(form, [this, form](const Reply& reply) {
        // An answer that does not say who he is would make a coach without a name or a GUID that breaks the lists.
        if (!Util::IsGuid(reply.coachGuid) || !reply.coachName || !Text::HasVisibleCharacter(*reply.coachName) ||
            Util::IsAbsentText(Text::Trim(*reply.coachName))) {
            return ConnectionFailed(Util::serverErrorCode);
        }
        coachAccount = {reply.coachGuid, *reply.coachName, form.email, form.pwd};
        CompleteWithMessage("LOGIN_SUCCESSFUL");
    });
}

void AccountView::TryRegister() {
    if (!Require(!Trimmed("coachName").empty(), "LOGIN_INVALIDCOACHNAME")) {
        return;
    }
    // Without an account only the name is kept and nothing is sent to the server, so the email,
    // password and terms are not checked.
    if (!Get<bool>("createAccount")) {
        coachAccount.coachName = Typed("coachName");
        CoachComplete();
        return;
    }
    if (!EmailIsOk(Trimmed("email")) || !NewPasswordIsOk(Typed("password"), Typed("repeatPassword")) ||
        !Require(Get<bool>("acceptTerms"), "TERMS_AND_CONDITIONS_NOT_ACCEPTED")) {
        return;
    }
    const RegisterForm form{coachAccount.guid, Trimmed("coachName"), Trimmed("email"),
                            ScramblePassword(Typed("password"))};
    // The server's reply adds nothing here: the coach keeps the GUID he had, together with the
    // values that were sent.
    Send(form, [this, form](const Reply&) {
        coachAccount = {form.coachGuid, form.coachName, form.email, form.pwd};
        CompleteWithMessage("SIGN_UP_SUCESSFUL");
    });
}

void AccountView::RecoverPasswordPressed() {
    // Once the request succeeds, a pop-up is shown, and its action leads on to the panel for the
    // new password.
    if (EmailIsOk(Trimmed("email"))) {
        Send(RecoverPasswordForm{Trimmed("email")}, [this](const Reply&) {
            Screens().ShowInfoPopUp("RECOVER_EMAIL_SENT", WhileOpen([this] { ShowUpdatePassword(); }));
        });
    }
}

void AccountView::TryUpdatePassword() {
    if (!Require(!Trimmed("code").empty(), "RECOVER_CODE_MISSING") ||
        !NewPasswordIsOk(Typed("password"), Typed("repeatPassword"))) {
        return;
    }
    // The address comes from the emailRecover field, not from the email field that the other
    // requests read.
    Send(UpdatePasswordForm{Typed("emailRecover"), ScramblePassword(Typed("password")), Typed("code")},
         [this](const Reply&) {
             Screens().ShowToastMessage("PASSWORD_UPDATE_SUCCESSFUL");
             // TryRecordCoach is called while the fields still hold the new password; the next
             // line clears them before the Login panel returns.
             TryRecordCoach();
             Set({{"password", ""}, {"repeatPassword", ""}, {"hasTabs", true}});
             DefineMode(ViewMode::Login);
         });
}

void AccountView::CompleteWithMessage(const std::string& key) {
    CoachComplete();
    Screens().ShowToastMessage(key);
}

// Takes the error by value because it may be replaced below; the log line comes first, so it keeps
// the original text.
void AccountView::ConnectionFailed(std::string error) {
    Log::Warning("Error message: {0} -- [{1}] -- Current Mode: {2}", error, Translate(error), EnumName(currentMode));
    // An empty error or a raw HTTP status line would tell the player nothing, so the general
    // server error stands in for it.
    if (error.empty() || error.starts_with("HTTP/1.1")) {
        error = Util::serverErrorCode;
    }
    Screens().HideLoadingView();
    const Action close = WhileOpen([this] { Close(); });
    // The current mode decides what follows. The form panels stay open with their input, so the
    // player can simply send again. For an existing coach the dialog offers to repeat the request
    // from CoachHasAccount, to go on without an account, or to close.
    switch (currentMode) {
        case ViewMode::Login:
        case ViewMode::Register:
        case ViewMode::UpdatePassword:
            return Screens().ShowInfoPopUp(error);
        case ViewMode::CreateAccountForExistingCoach:
        case ViewMode::ForceCreateAccountForExistingCoach:
            return Screens().ShowThreeDialogPopUp(
                Translate("CONNECTION_ERROR"), Translate(error) + "\n\n" + Translate("WANT_TO_TRY_AGAIN"),
                WhileOpen([this] { CoachHasAccount(); }), WhileOpen([this] { IgnoreAccountCreation(); }), close);
        default:
            // No panel has been chosen, so there is nothing to stay for.
            return Screens().ShowInfoPopUp(error, close);
    }
}
