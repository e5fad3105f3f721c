/*
 * Sends crash records and single errors to server commands, and keeps the two flags that gate the
 * crash record in step with the options form. The crash text comes from a preference whose key
 * holds the game version, so a record left under another version is not picked up. SendCrashInfo
 * goes by the flags as the last option pass left them.
 */
#include "online/ZubCrash.h"

#include "online/OnlineScreens.h"
#include "online/WebCommands.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "services/ConfigManager.h"
#include "services/GameVersion.h"
#include "services/ListOfParameters.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr double ERROR_TIMEOUT_SECONDS = 30;

struct SendCrashForm {
    std::string crashInfo;

    void Serialize(auto& field) { field("crashInfo", crashInfo); }
};

}  // namespace

ZubCrash::ZubCrash()
    : inOptions(ZubafonOptions::instance->manageCrashReports.Subscribe(
          [this](const OptionPass& pass) { ManageOptions(pass); })) {
    // Later passes come through the signal; this one runs at once, so both flags are read from the
    // cache before anyone can call SendCrashInfo.
    ManageOptions({Util::ManageOption::ReadFromCache});
}

void ZubCrash::ManageOptions(const OptionPass& pass) {
    hasAskedSendPermission = Util::ManageOneSystemOption(pass, "hasAskedSendPermission", hasAskedSendPermission, false);
    hasSendPermission =
        Util::ManageOneOption(pass, {"hasSendPermission", "OPTIONS_SEND_USAGE_INFO_TITLE", "OPTIONS_USAGE_INFO_TITLE"},
                              hasSendPermission, true);
    // Only this mode touches pass.list; the constructor's own pass sets nothing but the mode.
    if (pass.mode == Util::ManageOption::CreateParameter) {
        pass.list->RegisterButtonParameter(
            "OPTIONS_CLICK_DETAILS",
            {.icon = ConfigManager::instance->Resolve("#ICON_NEXT"), .onButtonPressed = OnIconPressed});
    }
}

void ZubCrash::OnIconPressed() {
    OnlineScreens::instance->ShowExplanation("OPTIONS_SEND_USAGE_INFO_TITLE", "OPTIONS_SEND_USAGE_INFO_DESC");
}

Routine ZubCrash::SendCrashInfo(bool forceSend) {
    const std::string recordKey = "ZubCrash " + GetGameVersion();
    SendCrashForm form{Preferences::instance->GetString(recordKey)};
    // forceSend lifts only the need for a record, not for the two flags: forced with an empty
    // record, the form still goes out.
    if (!hasSendPermission || !hasAskedSendPermission || (!forceSend && form.crashInfo.empty())) {
        co_return;
    }
    if (const std::string point = Preferences::instance->GetString("ZubCrashPoint " + GetGameVersion());
        !point.empty()) {
        form.crashInfo += " | lastPoint: " + point;
    }
    const WebRequest request(
        {Util::GetForm(ZubafonUrlManager::GetCommandUrl("sendcrashinfo") + "&nocrypt=1&nocs=1&norid=1", form)});
    co_await request.End();
    Util::NoErrorsHappened(request);
    // Runs whatever the outcome of the request, so a failed send is not repeated.
    Preferences::instance->DeleteKey(recordKey);
}

Routine ZubCrash::SendError(int errorCode, std::string errorTitle, std::string errorMessage) {
    // Title and message are free text; unescaped, an & in them would start a new parameter.
    const std::string url = ZubafonUrlManager::GetCommandUrl("senderror") +
                            fmt::format("&errorCode={0}&errorTitle={1}&errorMsg={2}", errorCode,
                                        Util::EscapeUrl(errorTitle), Util::EscapeUrl(errorMessage));
    const WebRequest request({url, ERROR_TIMEOUT_SECONDS});
    co_await request.End();
    if (request.result != WebRequest::Result::Success) {
        Log::Error("Error DataManager::SendError().\nURL:{0}\nError:{1}", url, request.error);
    }
}
