#pragma once

#include <string>

#include "platform/Instance.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "services/options/OptionDeclaration.h"

/// Sends error and crash reports to the game server, and keeps the player's permission to send usage information.
class ZubCrash : public Instance<ZubCrash> {
public:
    /// Reads its two options and joins the options form.
    ZubCrash();

    void ManageOptions(const OptionPass& pass);

    /// Sends the crash record of this version, at most once, and only with the player's permission.
    Routine SendCrashInfo(bool forceSend);
    /// A failure is only logged.
    static Routine SendError(int errorCode, std::string errorTitle, std::string errorMessage);

    bool hasSendPermission = true;
    bool hasAskedSendPermission = false;  ///< The player has seen the permission form and saved it.

private:
    static void OnIconPressed();

    Subscription inOptions;
};
