#pragma once

#include <string>
#include <string_view>

#include "platform/Instance.h"
#include "platform/Routine.h"

/// Knows where the game server is and how its addresses are formed, and opens its pages in the browser. While the
/// settings name no server the game is simply offline: every check fails at once and nothing is sent anywhere.
class ZubafonUrlManager : public Instance<ZubafonUrlManager> {
public:
    static constexpr std::string_view PRIVACY_POLICY_PAGE = "zfm-ppol";

    static bool HasServer();
    /// There is a server, and the device does not know itself to be cut off from it.
    static bool IsOnline();

    static std::string GetServerURL(std::string_view pageUrl);
    static std::string GetServerApplUrl(std::string_view pageKey);
    /// A single static request is one that goes without a request id.
    static std::string GetCommandUrl(std::string_view command, bool singleStaticRequest = false);
    /// The address of a command that is to answer in JSON.
    static std::string GetJsonCommandUrl(std::string_view command);
    static std::string GetUrlStandardParameters(bool singleStaticRequest);
    static void AddParameter(std::string& url, std::string_view paramName, std::string_view paramValue);

    /// Whether the internet answers, asked of the echo addresses and the test page in the settings.
    static RoutineOf<bool> CheckConnectionToMasterServer();

    /// Opens the address in the browser, or says that there is no connection. Goes on when the asking screen closes.
    void OpenPage(std::string url);
    void OpenPageAppl(std::string_view pageKey) { OpenPage(GetServerApplUrl(pageKey)); }

private:
    static RoutineOf<bool> TestConnection();

    std::string deviceId;  ///< Read for the first address that is formed.
    RoutineOwner routines;
};
