#pragma once

#include "ui/ZubView.h"

/// Covers every screen, also those opened later, while the game is busy.
class LoadingView : public ZubView {
public:
    /// A text key or a finished text; without one the overlay asks for a moment's patience. With `onBack` the player
    /// may call the work off.
    void Initialize(const std::string& description, Action onBack = {});

    void BackPressed() override;
    std::string TemplateName() const override { return "LoadingView"; }
    ViewLayer Layer() const override { return ViewLayer::Loading; }
    bool OutlivesScene() const override { return true; }

private:
    Action cancelAction;
};

/// The overlay with a progress bar. Whoever opened it closes it, also after it was cancelled.
class LoadingWithProgressView : public LoadingView {
public:
    void Initialize(const std::string& description, bool canCancel, Action onCancelAction);
    /// In percent.
    void UpdateProgress(float amount);

    bool OutlivesScene() const override { return false; }
};
