#pragma once

#include <vector>

#include "platform/AdService.h"
#include "services/Dialogs.h"
#include "services/options/OptionDeclaration.h"

/// Rewarded videos: whoever watches one to its end gets a favour in the game, at most five times in 24 hours. The
/// advertising service is not started before the player has answered the consent question, where that is required.
class AdsManager : public Instance<AdsManager> {
public:
    AdsManager();

    /// Asks for consent if need be, and starts the service.
    void Start();

    /// Starts the service when it is not running and may be.
    bool AreAdsInitialized();
    bool IsRewardedAdAvailable();
    /// The action runs only when the video is watched to its end.
    void ShowRewardedAd(Action rewardAction);

    void ShowConsentPopUp(Action afterDecision = {});
    void ApplyConsent() const;

    bool showRewardedAds = true;
    /// A new video is ready to be offered.
    Signal<> rewardedAdLoaded;

private:
    void InitializeAds();
    void ManageConsentOption(const OptionPass& pass);
    void Decide(bool accepted);
    void LoadRewardedAd() const;
    Routine LoadAgainLater(std::string error) const;
    void GiveReward();

    AdService& service = *AdService::instance;
    Action rewardedAdSuccessfullySeen;
    bool adsInitialized = false;
    bool isInitializing = false;  ///< Stays set after a failure, so that there is one attempt a run.
    std::vector<Subscription> subscriptions;
    RoutineOwner routines;
};
