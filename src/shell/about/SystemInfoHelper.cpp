/*
 * Collects the device's and the game's facts in one list and renders it either as text or as
 * parameter rows, so a fact added to Facts appears in both.
 */
#include "shell/about/SystemInfoHelper.h"

#include "platform/DeviceInfo.h"
#include "services/GameVersion.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/util/Device.h"

namespace {

struct Fact {
    std::string key;
    std::string value;
};

// Gathered anew on each call, in the order shown. GetDeviceID may write to the preferences if no
// usable id is stored.
std::vector<Fact> Facts() {
    return {{"ZUBAFON_DEVICE_ID", Util::GetDeviceID()},
            {"ZUBAFON_GAME_VERSION", GetGameVersion()},
            {"SYSTEM_DEVICE_NAME", DeviceInfo::Name()},
            {"SYSTEM_DEVICE_TYPE", DeviceInfo::Type()},
            {"SYSTEM_DEVICE_MODEL", DeviceInfo::Model()}};
}

}  // namespace

std::string SystemInfoHelper::BuildPlainText() {
    std::string text;
    for (const auto& [key, value] : Facts()) {
        text += fmt::format("{0}: {1}\n", Translate(key), value);
    }
    return text;
}

void SystemInfoHelper::AppendToParameters(ListOfParameters& list) {
    for (const auto& [key, value] : Facts()) {
        // The row gets the bare key, while BuildPlainText translates it itself.
        list.RegisterReadOnlyParameter(key, value, TextAlignment::Right);
    }
}
