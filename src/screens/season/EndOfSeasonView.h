#pragma once

#include "ui/TimedView.h"

class Competition;

/// The card that closes a competition's season: its podium of clubs and coaches, and its top scorer.
class EndOfSeasonView : public TimedView {
public:
    void Initialize(const Competition* competition);

private:
    void FillPodium(const Competition* competition);
    void FillBestScorer(const Competition* competition);
};
