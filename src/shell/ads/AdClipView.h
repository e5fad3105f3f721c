#pragma once

#include "ui/ZubView.h"

/// The rewarded video of the desktop: a few seconds of a ball on its way into the goal, plainly labelled as an ad.
/// It closes by itself with the reward, and can be closed earlier without.
class AdClipView : public ZubView {
public:
    static constexpr double CLIP_SECONDS = 5;

    void Initialize();
    void Update() override;
    void Close() override { End(false); }

private:
    void ShowProgress();
    void End(bool watchedToTheEnd);

    double secondsPlayed = 0;
};
