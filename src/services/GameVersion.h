#pragma once

#include <string>

#include "platform/Application.h"

/// The version with the edition and the build number, as the player and the server are told it: "1.0.0.021".
inline std::string GetGameVersion() {
    constexpr const char* EDITION = "02";
    constexpr const char* BUILD_SUFFIX = "1";
    return Application::Version() + "." + EDITION + BUILD_SUFFIX;
}
