/*
 * Settles the language, plays the splash pictures and hands over to the main menu. `Initialize`
 * starts `Start2` directly or goes through `CallLanguageView`, in which case the player's choice
 * leads there by way of `SetLanguage`. `Start2` waits for the pictures to finish and then destroys
 * the view. `handingOver` must be set before the menu is requested, since `OutlivesScene` answers
 * with it.
 */
#include "shell/start/SplashscreenManager.h"

#include <array>

#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/Sprites.h"

namespace {

constexpr std::array SPLASH_PICTURES{"art/splash"};
constexpr double SPLASH_SECONDS = 1.5;

}  // namespace

// Languages en and pt give "en;pt;".
std::string SplashscreenManager::GetLanguagesArray() {
    std::string codes;
    for (const std::string& code : LanguageController::instance->languagesSupported) {
        codes += code + ";";
    }
    return codes;
}

void SplashscreenManager::DrawAhead() {
    for (const char* picture : SPLASH_PICTURES) {
        Sprites::DrawWindowCoverAhead(picture);
    }
}

void SplashscreenManager::Initialize() {
    Set("currentSplashscreen", "");
    const std::string languages = GetLanguagesArray();
    // Asks when no language is active or when the list differs from the stored one. The texts are
    // compared whole, so a language removed or moved asks again just as a new one does.
    const bool mustAsk =
        LanguageController::instance->activeLanguage.empty() || languages != ZubafonOptions::instance->savedLanguages;
    routines.Start(mustAsk ? CallLanguageView(languages) : Start2());
}

Routine SplashscreenManager::CallLanguageView(std::string languagesArray) {
    co_await Screens().ISelectLanguage(WhileOpen([this](const std::string& code) { SetLanguage(code); }),
                                       LanguageController::instance->languagesSupported);
    // Stored only after the selection has finished, so a game that is quit before then asks again
    // at the next start.
    ZubafonOptions::instance->savedLanguages = languagesArray;
    ZubafonOptions::instance->SaveOptions();
}

void SplashscreenManager::SetLanguage(const std::string& langCode) {
    LanguageController::instance->SetLanguage(langCode);
    routines.Start(Start2());
}

Routine SplashscreenManager::Start2() {
    co_await PlaySplashscreens();
    // The menu is there beneath, made and drawn while the last picture stood still.
    Screens().SetAlpha(0);
    Destroy();
}

Routine SplashscreenManager::PlaySplashscreens() {
    Screens().SetAlpha(1);
    for (const char* picture : SPLASH_PICTURES) {
        Set("currentSplashscreen", picture);
        co_await Screens().FadeBlack(0);
        // Compares pointers, not text. That works because `picture` is a copy of the pointer in
        // the array, but a picture listed twice could match before the end.
        if (picture == SPLASH_PICTURES.back()) {
            // While nothing moves, so that no frame of the fades waits for the menu.
            handingOver = true;
            Screens().ShowMainMenu();
        }
        co_await Seconds(SPLASH_SECONDS);
        co_await Screens().FadeBlack(1);
    }
    Set("currentSplashscreen", "");
}
