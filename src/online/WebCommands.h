#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/WebRecords.h"
#include "platform/Routine.h"
#include "services/Dialogs.h"

class WebRequest;
struct DbTeams;

/// The commands of the game server. Each first asks for a one-time request id, then sends its form with that id, and
/// ends in exactly one of its two actions. It runs on `script`, and is abandoned without either when that goes.
namespace Util {

inline constexpr const char* noInternetCode = "NO_INTERNET";
inline constexpr const char* serverErrorCode = "SERVER_ERROR";

/// Gets one of the two codes above or the transport's error text.
using FailureAction = std::function<void(const std::string&)>;
template <class Reply>
using RecordsAction = std::function<void(std::vector<Reply>)>;

/// A form that declares `CARRIES_CREDENTIALS` travels in the body of a POST, and only where nobody can listen in.
template <class Form>
concept CredentialForm = Form::CARRIES_CREDENTIALS;

struct WebCommand {
    template <class Form>
    WebCommand(std::string url, const Form& form)
        : url(std::move(url)), fields(GetForm("", form)), carriesCredentials(CredentialForm<Form>) {}

    std::string url;
    std::string fields;  ///< "&name=value" for each.
    bool carriesCredentials;
};

/// The body of the reply, or nothing after `requestFailed` has run. The log names the command's sender `caller`.
RoutineOf<std::optional<std::string>> SendCommand(WebCommand command, const char* caller, FailureAction requestFailed);
/// The escaped request id for the command that the text names; empty when none was obtained.
RoutineOf<std::string> AskGUID(std::string nextUrl);
/// Logs the failure of a request that has ended in one.
bool NoErrorsHappened(const WebRequest& webRequest);
/// `readRecords` gets the body and throws ReplyError; `requestSuccess` follows when it does not.
Routine CallForRecords(WebCommand command, std::function<void(std::string_view)> readRecords, Action requestSuccess,
                       FailureAction requestFailed);

/// A command that answers with records.
template <class Reply, class Form>
void Call(RoutineOwner& script, std::string url, const Form& formStruct, RecordsAction<Reply> requestSuccess,
          FailureAction requestFailed) {
    const auto records = std::make_shared<std::vector<Reply>>();
    script.Start(CallForRecords(
        {std::move(url), formStruct}, [records](std::string_view body) { *records = ReadRecords<Reply>(body); },
        [records, requestSuccess] { requestSuccess(std::move(*records)); }, std::move(requestFailed)));
}

/// The same, for a caller to whom one failure is like another.
template <class Reply, class Form>
void Call(RoutineOwner& script, std::string url, const Form& formStruct, RecordsAction<Reply> requestSuccess,
          Action requestFailed) {
    Call<Reply>(script, std::move(url), formStruct, std::move(requestSuccess),
                FailureAction([requestFailed](const std::string&) { requestFailed(); }));
}

/// A command whose reply is not read.
void Call(RoutineOwner& script, WebCommand command, Action requestSuccess, Action requestFailed);
void SendPointsToServer(RoutineOwner& script, WebCommand command, Action requestSuccess, Action requestFailed);

/// Downloads a package of clubs. `progressAction` gets a percentage every frame, and 100 once, before the end.
void GetDbTeamsFile(RoutineOwner& script, std::string fileGuid, std::function<void(float)> progressAction,
                    std::function<void(DbTeams)> requestSuccess, Action requestFailed);

}  // namespace Util
