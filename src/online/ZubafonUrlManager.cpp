/*
 * Builds the addresses of server pages and commands, and tests the connection before a page is
 * opened in the browser. Each address is the server root, a page or command name and one shared
 * run of standard parameters, to which callers may append more with &. The connection test first
 * asks whether the device is online at all, then tries the echo addresses and the test page from
 * the settings.
 */
#include "online/ZubafonUrlManager.h"

#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/Dialogs.h"
#include "services/GameVersion.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/Device.h"

namespace {

constexpr int ECHO_POLLS = 50;
constexpr double ECHO_POLL_SECONDS = 0.1;
constexpr double TEST_PAGE_TIMEOUT_SECONDS = 5;
constexpr std::size_t TEST_PAGE_CHARACTERS = 80;
constexpr int TEST_PAGE_HIGHEST_STATUS = 298;

// Waits at most 50 polls of 0.1 seconds, about 5 seconds, and gives up at once when the echo could
// not be sent.
RoutineOf<bool> AnswersEcho(std::string address) {
    Echo echo(address);
    for (int poll = 0; poll < ECHO_POLLS && echo.WasSent() && !echo.IsAnswered(); ++poll) {
        co_await Seconds(ECHO_POLL_SECONDS);
    }
    co_return echo.IsAnswered();
}

}  // namespace

bool ZubafonUrlManager::HasServer() {
    return !ZubafonOptions::instance->ServerRoot().empty();
}

bool ZubafonUrlManager::IsOnline() {
    // A server on this machine needs no internet, so a loopback root counts as online even when
    // the device is cut off.
    return HasServer() &&
           (Network::IsLoopback(ZubafonOptions::instance->ServerRoot()) || DeviceInfo::IsInternetReachable());
}

std::string ZubafonUrlManager::GetServerURL(std::string_view pageUrl) {
    std::string_view root = ZubafonOptions::instance->ServerRoot();
    // Drops one trailing slash, since the format below adds its own; pageUrl must therefore come
    // without a leading one.
    if (root.ends_with('/')) {
        root.remove_suffix(1);
    }
    return fmt::format("{0}/{1}", root, pageUrl);
}

std::string ZubafonUrlManager::GetServerApplUrl(std::string_view pageKey) {
    return GetServerURL(fmt::format("appl.asp?loc={0}&{1}", pageKey, GetUrlStandardParameters(false)));
}

std::string ZubafonUrlManager::GetCommandUrl(std::string_view command, bool singleStaticRequest) {
    return GetServerURL(fmt::format("commands/{0}.asp?{1}", command, GetUrlStandardParameters(singleStaticRequest)));
}

std::string ZubafonUrlManager::GetJsonCommandUrl(std::string_view command) {
    return GetCommandUrl(command) + "&nocrypt=1&nocs=1&json=1";
}

std::string ZubafonUrlManager::GetUrlStandardParameters(bool singleStaticRequest) {
    if (instance->deviceId.empty()) {
        instance->deviceId = Util::GetDeviceID();
    }
    // A fixed first parameter lets AddParameter put & before every later one.
    std::string parameters = "filler=0";
    AddParameter(parameters, "lang", LanguageController::instance->activeLanguage);
    AddParameter(parameters, "version", GetGameVersion());
    AddParameter(parameters, "did", instance->deviceId);
    AddParameter(parameters, "os", DeviceInfo::OperatingSystem());
    if (singleStaticRequest) {
        for (const char* flag : {"nocs", "norid", "nocrypt"}) {
            AddParameter(parameters, flag, "1");
        }
    }
    return Text::Replace(parameters, " ", "%20");
}

// Adds the value as it stands, so the caller must escape it; url must already hold a first
// parameter.
void ZubafonUrlManager::AddParameter(std::string& url, std::string_view paramName, std::string_view paramValue) {
    url += fmt::format("&{0}={1}", paramName, paramValue);
}

RoutineOf<bool> ZubafonUrlManager::CheckConnectionToMasterServer() {
    if (!IsOnline()) {
        co_return false;
    }
    const bool hasTestPage = !Settings::instance->Get("connectionTestPage").empty();
    const auto addresses = Text::Split(Settings::instance->Get("echoAddresses"), ' ', Text::EmptyPieces::Drop);
    if (addresses.empty()) {
        // Without echo addresses the test page decides alone; with neither configured, being
        // online is enough.
        co_return !hasTestPage || co_await TestConnection();
    }
    for (const std::string& address : addresses) {
        // The page is tried again after each silent address, so two dead addresses can take about
        // 20 seconds: twice 5 for the echo and 5 for the page.
        if (co_await AnswersEcho(address) || (hasTestPage && co_await TestConnection())) {
            co_return true;
        }
    }
    co_return false;
}

RoutineOf<bool> ZubafonUrlManager::TestConnection() {
    const WebRequest request(
        {.url = Settings::instance->Get("connectionTestPage"), .timeoutSeconds = TEST_PAGE_TIMEOUT_SECONDS});
    co_await request.End();
    if (request.result != WebRequest::Result::Success) {
        Log::Warning("TestConnection failed: {0}", request.error);
        co_return false;
    }
    // The marker must lie wholly within the first 80 characters. A network's login page that
    // answers with success but lacks it counts as no connection.
    const std::string start = Text::Left(request.body, TEST_PAGE_CHARACTERS);
    co_return request.responseCode <= TEST_PAGE_HIGHEST_STATUS && !start.empty() &&
        start.find(Settings::instance->Get("connectionTestMarker")) != std::string::npos;
}

void ZubafonUrlManager::OpenPage(std::string url) {
    // The manager owns the routine, not the calling screen. The captured url lives in the lambda
    // object rather than in the coroutine frame, so that object must last until the routine ends.
    routines.Start([url = std::move(url)]() -> Routine {
        Dialogs::instance->ShowLoadingView("");
        const bool canConnect = co_await CheckConnectionToMasterServer();
        Dialogs::instance->HideLoadingView();
        if (canConnect) {
            Network::OpenUrl(url);
        } else {
            Dialogs::instance->ShowInfoPopUp("", "CONNECTION_FAILED");
        }
    });
}
