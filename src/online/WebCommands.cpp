/*
 * Runs the server commands as coroutines. SendCommand is the common path: it checks the connection
 * and, for credentials, the transport, obtains a request id through AskGUID, then sends the form
 * with that id. CallWithoutReply and CallForRecords wrap it and turn its result into the caller's
 * success or failure action. Package downloads take their own path through DownloadTeams, because
 * they report progress and have a longer timeout and a size limit.
 */
#include "online/WebCommands.h"

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Network.h"

namespace Util {
namespace {

constexpr double COMMAND_TIMEOUT_SECONDS = 60;
constexpr double DOWNLOAD_TIMEOUT_SECONDS = 120;
constexpr float DOWNLOAD_COMPLETE = 100;
constexpr float DOWNLOAD_ALMOST_COMPLETE = 99;

struct GetFileForm {
    std::string fileGuid;

    void Serialize(auto& field) { field("fileGuid", fileGuid); }
};

/// The file name of an address without its extension, which for a bare name is that name.
std::string CommandName(std::string_view url) {
    // The query goes first, since it may itself contain slashes or dots. For "a/b/getfile.php?x=1"
    // the steps leave "a/b/getfile.php", "getfile.php" and "getfile". Without a slash, `rfind`
    // gives npos and adding 1 wraps to 0, so nothing is removed.
    url = url.substr(0, url.find('?'));
    url.remove_prefix(url.rfind('/') + 1);
    return std::string(url.substr(0, url.rfind('.')));
}

// Credentials go in the body, which keeps them out of the address; `substr(1)` drops the leading
// "&" and needs a form with at least one field. The request id is in the address either way. It is
// appended with "&", so the command's url must already have a query.
WebRequest::Options RequestOf(const WebCommand& command, const std::string& requestId) {
    if (command.carriesCredentials) {
        return {command.url + "&gri=" + requestId, COMMAND_TIMEOUT_SECONDS, command.fields.substr(1)};
    }
    return {command.url + command.fields + "&gri=" + requestId, COMMAND_TIMEOUT_SECONDS};
}

Routine CallWithoutReply(WebCommand command, const char* caller, Action requestSuccess, Action requestFailed) {
    // SendCommand has already reported any failure through the lambda, so an empty result needs no
    // further action here.
    if (co_await SendCommand(std::move(command), caller, [requestFailed](const std::string&) { requestFailed(); })) {
        requestSuccess();
    }
}

RoutineOf<std::optional<DbTeams>> DownloadTeams(GetFileForm form, std::function<void(float)> progressAction) {
    const std::string guidReceived = co_await AskGUID("getfile");
    if (guidReceived.empty()) {
        Log::Error("GetDbTeamsFile: Failed to obtain GUID from server");
        co_return std::nullopt;
    }
    const WebRequest request(
        {.url = GetForm(ZubafonUrlManager::GetJsonCommandUrl("getfile"), form) + "&gri=" + guidReceived,
         .timeoutSeconds = DOWNLOAD_TIMEOUT_SECONDS,
         .maxReplyBytes = TeamFile::MAX_BYTES});
    while (!request.IsDone()) {
        // Held at 99 while the request runs: a progress of 0.995 would give 99.5 and is shown as
        // 99. The value 100 is kept for the end.
        progressAction(std::min(request.downloadProgress * DOWNLOAD_COMPLETE, DOWNLOAD_ALMOST_COMPLETE));
        co_await NextFrame();
    }
    // Sent before the result is checked, so 100 means that the transfer has ended, not that it
    // succeeded. The frame that follows gives the caller a chance to show it.
    progressAction(DOWNLOAD_COMPLETE);
    co_await NextFrame();

    if (!NoErrorsHappened(request)) {
        Log::Error("GetDbTeamsFile network error: {0}", request.error);
        co_return std::nullopt;
    }
    try {
        co_return TeamFile::Read(request.body);
    } catch (const TeamFile::Damaged& damage) {
        Log::Error("GetDbTeamsFile JSON parse error: {0}", damage.what());
    }
    co_return std::nullopt;
}

}  // namespace

bool NoErrorsHappened(const WebRequest& webRequest) {
    if (webRequest.result == WebRequest::Result::Success) {
        return true;
    }
    Log::Error("Web request failed: result={0}, code={1}, error={2}", EnumName(webRequest.result),
               webRequest.responseCode, webRequest.error);
    return false;
}

// Only the command's name is sent along, never its form fields. Both a full address and a bare
// name such as "getfile" are accepted.
RoutineOf<std::string> AskGUID(std::string nextUrl) {
    Log::Info("{0}", nextUrl);
    const std::string name = CommandName(nextUrl);
    const WebRequest request({ZubafonUrlManager::GetJsonCommandUrl("gri") + "&next=" + name, COMMAND_TIMEOUT_SECONDS});
    co_await request.End();
    if (!NoErrorsHappened(request)) {
        Log::Error("AskGUID failed for '{0}': {1}", name, request.error);
        co_return std::string();
    }
    // Escaped here because callers append the id to an address as it is.
    co_return EscapeUrl(ReadGUID(request.body));
}

RoutineOf<std::optional<std::string>> SendCommand(WebCommand command, const char* caller, FailureAction requestFailed) {
    if (!ZubafonUrlManager::IsOnline()) {
        requestFailed(noInternetCode);
        co_return std::nullopt;
    }
    // Checked before anything is sent, so a refused command doesn't even ask for a request id.
    if (command.carriesCredentials && !Network::IsConfidential(command.url)) {
        Log::Error("{0}: the server root is not HTTPS, so no password is sent to it", caller);
        requestFailed("CONNECTION_NOT_TRUSTED");
        co_return std::nullopt;
    }
    const std::string guidReceived = co_await AskGUID(command.url);
    if (guidReceived.empty()) {
        Log::Error("{0}: Failed to obtain GUID from server", caller);
        requestFailed(serverErrorCode);
        co_return std::nullopt;
    }
    // Not const, so that the body can be moved out at the end instead of copied.
    WebRequest request(RequestOf(command, guidReceived));
    co_await request.End();
    if (!NoErrorsHappened(request)) {
        requestFailed(request.error);
        co_return std::nullopt;
    }
    co_return std::move(request.body);
}

Routine CallForRecords(WebCommand command, std::function<void(std::string_view)> readRecords, Action requestSuccess,
                       FailureAction requestFailed) {
    // `requestFailed` is passed as a copy because it is needed again below if the reply can't be
    // read.
    const std::optional<std::string> body = co_await SendCommand(std::move(command), "Call<T,U>", requestFailed);
    if (!body) {
        co_return;
    }
    try {
        readRecords(*body);
    } catch (const ReplyError& error) {
        Log::Error("WebRequestCallback JSON parse error: {0}", error.what());
        requestFailed(serverErrorCode);
        co_return;
    }
    // Outside the try block, so an exception from the success action can't also set off
    // `requestFailed`.
    requestSuccess();
}

void Call(RoutineOwner& script, WebCommand command, Action requestSuccess, Action requestFailed) {
    script.Start(CallWithoutReply(std::move(command), "Call<T>", std::move(requestSuccess), std::move(requestFailed)));
}

void SendPointsToServer(RoutineOwner& script, WebCommand command, Action requestSuccess, Action requestFailed) {
    script.Start(CallWithoutReply(std::move(command), "SendPointsToServer", std::move(requestSuccess),
                                  std::move(requestFailed)));
}

void GetDbTeamsFile(RoutineOwner& script, std::string fileGuid, std::function<void(float)> progressAction,
                    std::function<void(DbTeams)> requestSuccess, Action requestFailed) {
    // The routine reads its captures from the lambda object, which must therefore live as long as
    // the routine does. The lambda itself is handed to Start, uncalled, rather than a routine made
    // from a temporary.
    script.Start([=]() -> Routine {
        if (std::optional<DbTeams> teams = co_await DownloadTeams({fileGuid}, progressAction)) {
            requestSuccess(std::move(*teams));
        } else {
            requestFailed();
        }
    });
}

}  // namespace Util
