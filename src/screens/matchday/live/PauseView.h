#pragma once

#include "ui/ZubView.h"

/// Holds the match day. From here the player can change the options, the match speed among them, or the coaches.
class PauseView final : public ZubView {
public:
    void Initialize();
};
