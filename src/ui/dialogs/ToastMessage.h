#pragma once

#include "ui/ZubView.h"

/// A short message above everything else that takes no input. It fades when its time is up, at the next press, or
/// when another toast appears.
class ToastMessage : public ZubView {
public:
    /// `edgeDistance` counts from the bottom, or from the top for a toast `atTop`, as one that comes with a question
    /// is, so that it covers none of the question's buttons.
    void Initialize(const std::string& message, float edgeDistance, float timetoHide, bool atTop = false);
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
