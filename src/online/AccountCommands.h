#pragma once

#include <optional>
#include <string>

#include "online/WebCommands.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Settings.h"

/// The five commands behind a coach's online account. Each form names its command; passwords are scrambled before
/// they go into one.
namespace AccountCommands {

constexpr int NO_ERROR_CODE = 0;

/// The answer to any of the commands; each fills the fields that concern it.
struct Reply {
    std::optional<int> errorCode;          ///< A reply without one is no answer at all.
    std::string errorMsg;                  ///< A text key or a finished text.
    std::optional<std::string> coachName;  ///< After a login; only a JSON string counts.
    std::string coachGuid;                 ///< After a login.
    std::string hiddenEmail;               ///< Of a coach who has an account, with most letters starred out.

    bool Succeeded() const { return errorCode == NO_ERROR_CODE; }

    void Serialize(auto& field) {
        field("errorCode", errorCode);
        field("errorMsg", errorMsg);
        field("coachName", coachName);
        field("coachGuid", coachGuid);
        field("hiddenEmail", hiddenEmail);
    }
};

struct LoginForm {
    static constexpr const char* COMMAND = "coachlogin";
    static constexpr bool CARRIES_CREDENTIALS = true;

    std::string email;
    std::string pwd;

    void Serialize(auto& field) {
        field("email", email);
        field("pwd", pwd);
    }
};

struct CoachHasAccountForm {
    static constexpr const char* COMMAND = "coachhasaccount";

    std::string coachGuid;
    std::string coachName;

    void Serialize(auto& field) {
        field("coachGuid", coachGuid);
        field("coachName", coachName);
    }
};

struct RegisterForm {
    static constexpr const char* COMMAND = "coachregister";
    static constexpr bool CARRIES_CREDENTIALS = true;

    std::string coachGuid;
    std::string coachName;
    std::string email;
    std::string pwd;

    void Serialize(auto& field) {
        field("coachGuid", coachGuid);
        field("coachName", coachName);
        field("email", email);
        field("pwd", pwd);
    }
};

struct RecoverPasswordForm {
    static constexpr const char* COMMAND = "coachrecoverpwd";

    std::string coachEmail;

    void Serialize(auto& field) { field("coachEmail", coachEmail); }
};

struct UpdatePasswordForm {
    static constexpr const char* COMMAND = "coachupdatepwd";
    static constexpr bool CARRIES_CREDENTIALS = true;

    std::string email;
    std::string pwd;
    std::string code;  ///< From the recovery e-mail.

    void Serialize(auto& field) {
        field("email", email);
        field("pwd", pwd);
        field("code", code);
    }
};

inline std::string ScramblePassword(std::string_view password) {
    return Util::Encrypt(password, Settings::instance->Get("passwordKey"));
}

using ReplyAction = std::function<void(const Reply&)>;

/// `answered` gets the server's verdict, be it yes or no; `failed` runs when none came, or one without a code.
template <class Form>
void Send(RoutineOwner& script, const Form& form, ReplyAction answered, Util::FailureAction failed) {
    Util::Call<Reply>(
        script, ZubafonUrlManager::GetJsonCommandUrl(Form::COMMAND), form,
        [answered, failed](const std::vector<Reply>& replies) {
            replies.empty() || !replies.front().errorCode ? failed(Util::serverErrorCode) : answered(replies.front());
        },
        failed);
}

}  // namespace AccountCommands
