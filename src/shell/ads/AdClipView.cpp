/*
 * Adds up frame time until the clip length is reached, then destroys the view and reports the
 * result to the ad service.
 */
#include "shell/ads/AdClipView.h"

#include <cmath>

#include "platform/AdService.h"
#include "platform/FrameClock.h"

void AdClipView::Initialize() {
    ShowProgress();
    RunEveryFrame(true);
}

void AdClipView::Update() {
    secondsPlayed += FrameClock::instance->DeltaTime();
    if (secondsPlayed < CLIP_SECONDS) {
        ShowProgress();
    } else {
        End(true);
    }
}

void AdClipView::ShowProgress() {
    // Rounded up, so after 4.2 of 5 seconds it shows 1, not 0.
    Set({{"progress", secondsPlayed / CLIP_SECONDS}, {"secondsLeft", std::ceil(CLIP_SECONDS - secondsPlayed)}});
}

void AdClipView::End(bool watchedToTheEnd) {
    Destroy();
    AdService::instance->ClipEnded(watchedToTheEnd);
}
