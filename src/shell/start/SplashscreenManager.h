#pragma once

#include <string>

#include "ui/ZubView.h"

/// The scene between the start and the main menu. It asks for a language when there are some the player has not been
/// offered yet, and then fades the splash pictures in and out.
class SplashscreenManager : public ZubView {
public:
    /// The codes of the supported languages, each followed by ";".
    static std::string GetLanguagesArray();
    /// Starts drawing the splash pictures, which are large, so that they are ready by the time the splash opens.
    static void DrawAhead();

    void Initialize();

    void BackPressed() override {}
    ViewLayer Layer() const override { return ViewLayer::Scene; }
    /// It stays over the menu, which is made beneath it, until its last picture has faded.
    bool OutlivesScene() const override { return handingOver; }

private:
    Routine CallLanguageView(std::string languagesArray);
    void SetLanguage(const std::string& langCode);
    Routine Start2();
    Routine PlaySplashscreens();

    bool handingOver = false;
};
