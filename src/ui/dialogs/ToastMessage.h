#pragma once

#include "ui/ZubView.h"

/// A short message above everything else that takes no input. It fades when its time is up, at the next press, or
/// when another toast appears.
class ToastMessage : public ZubView {
public:
    void Initialize(const std::string& message, float positionYfromBottom, float timetoHide);
    void Hide();
    /// Hides the toast when that view closes, for a hint that means nothing without it.
    void GoesWith(const ZubView& owner);
    bool IsHiding() const { return hiding; }

    void OnPointerPressed() override { Hide(); }
    ViewLayer Layer() const override { return ViewLayer::Toast; }
    bool OutlivesScene() const override { return true; }

private:
    Routine HideAfter(float seconds);
    Routine HideWhen(FrameWait ownerClosed);
    Routine FadeAway();

    bool hiding = false;
};
