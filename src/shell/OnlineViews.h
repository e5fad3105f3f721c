#pragma once

#include <vector>

#include "online/OnlineScreens.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

/// Joins the online services to the window and to the career: it shows their questions and the ad clip, starts the
/// ads, and tells them when a season has closed or another career has begun.
class OnlineViews final : public OnlineScreens {
public:
    OnlineViews();

    void AskConsent(const std::string& title, const std::string& question, Action yesAction, Action moreInfoAction,
                    Action noAction) override;
    void ShowExplanation(const std::string& title, const std::string& text) override;

private:
    std::vector<Subscription> subscriptions;
    RoutineOwner routines;
};
