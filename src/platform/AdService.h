#pragma once

#include <map>
#include <string>

#include "platform/Instance.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

/// The advertising service, with one slot for a rewarded video. On the desktop the video is a short clip of the game's
/// own, which the window plays on `clipRequested`; nothing is fetched and nothing is reported to anyone. As with a
/// network's service, the outcome of starting and of loading arrives as an event in a later frame.
class AdService : public Instance<AdService> {
public:
    void SetConsent(bool accepted) { consent = accepted; }
    bool HasConsent() const { return consent; }
    void SetMetaData(const std::string& key, const std::string& value) { metaData[key] = value; }

    /// Fails without a key.
    void Initialize(std::string appKey);
    /// Fails without an ad unit.
    void LoadRewardedAd(std::string adUnitId);
    bool IsRewardedAdReady() const { return ready; }
    /// Uses up the loaded video; does nothing when there is none.
    void ShowRewardedAd();
    /// Told by the window, once for each requested clip.
    void ClipEnded(bool watchedToTheEnd);

    Signal<> initialized;
    Signal<const std::string&> initializationFailed;  ///< With the reason.
    Signal<const std::string&> adLoaded;              ///< With the ad unit.
    Signal<const std::string&> adLoadFailed;          ///< With the reason.
    Signal<> adRewarded;
    Signal<> adClosed;
    Signal<> clipRequested;

private:
    bool consent = false;  ///< To personalised ads.
    bool ready = false;
    std::map<std::string, std::string> metaData;
    RoutineOwner routines;
};
