#pragma once

#include "ui/ZubView.h"

class Team;

/// Where a human coach enlarges his club's ground, one block of seats at a time, each paid at once.
class StadiumView : public ZubView {
public:
    /// `onClose` runs when the screen closes.
    void Initialize(Team* club, Action onClose);
    void BackPressed() override;

private:
    void UpdateView();
    void OnBuySeatsPressed();

    Team* team = nullptr;
    Action onCloseView;
};
