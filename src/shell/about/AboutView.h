#pragma once

#include "ui/ZubView.h"

/// The game's name and version, with the way to its web pages and to the question of personalised ads. A tap on the
/// logo shows what the device says about itself.
class AboutView : public ZubView {
public:
    void Initialize();
    void ResetView() override;
    void Update() override;

private:
    void IconPressing();
    void IconPressed();

    double pressedTimer = 0;  ///< Seconds for which the logo has been held down.
};
