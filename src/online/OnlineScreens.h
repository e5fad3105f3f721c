#pragma once

#include <string>

#include "services/Dialogs.h"

/// What the online services show beyond the common dialogs. Texts are keys; no call waits.
class OnlineScreens : public Instance<OnlineScreens> {
public:
    virtual ~OnlineScreens() = default;

    /// A yes/no question that stays open while the player asks for more information.
    virtual void AskConsent(const std::string& title, const std::string& question, Action yesAction,
                            Action moreInfoAction, Action noAction) = 0;
    virtual void ShowExplanation(const std::string& title, const std::string& text) = 0;
};
