#pragma once

#include "online/AdsManager.h"
#include "online/CoachPoints.h"
#include "online/UpdatesRecorder.h"
#include "online/ZubCrash.h"
#include "online/ZubafonUrlManager.h"

/// Everything that deals with the game server and with ads, for as long as the game runs. It is built on `Services`,
/// and each member is reached through its `instance`. Building it sends nothing.
struct OnlineServices {
    OnlineServices();

    ZubafonUrlManager urls;
    CoachPoints coachPoints;
    ZubCrash zubCrash;
    UpdatesRecorder updatesRecorder;
    AdService adService;
    AdsManager ads;

private:
    Subscription analyticsToLog;
};
