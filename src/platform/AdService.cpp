/*
 * Answers start and load requests with events one frame later, so a caller can still subscribe
 * after the call. A load fills the single slot, showing empties it and asks for the clip, and
 * ClipEnded reports the end.
 */
#include "platform/AdService.h"

void AdService::Initialize(std::string appKey) {
    routines.Start([this, appKey = std::move(appKey)]() -> Routine {
        co_await NextFrame();
        if (appKey.empty()) {
            initializationFailed.Raise("no application key");
        } else {
            initialized.Raise();
        }
    });
}

void AdService::LoadRewardedAd(std::string adUnitId) {
    routines.Start([this, adUnitId = std::move(adUnitId)]() -> Routine {
        co_await NextFrame();
        ready = !adUnitId.empty();
        if (ready) {
            adLoaded.Raise(adUnitId);
        } else {
            adLoadFailed.Raise("no ad unit");
        }
    });
}

void AdService::ShowRewardedAd() {
    if (std::exchange(ready, false)) {
        clipRequested.Raise();
    }
}

// The reward is raised before the closing, so listeners to adClosed can already count on it.
void AdService::ClipEnded(bool watchedToTheEnd) {
    if (watchedToTheEnd) {
        adRewarded.Raise();
    }
    adClosed.Raise();
}
