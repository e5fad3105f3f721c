/*
 * Switches scenes and runs the loading overlay, the fade to black and the toasts. Between calls
 * the controller remembers the open loading view, so that it can be closed later, and the present
 * black level, from which the next fade starts. Toast texts are translated before their view
 * opens.
 */
#include "ui/ScreenController.h"

#include <algorithm>
#include <cmath>

#include "platform/FrameClock.h"
#include "platform/SceneManager.h"
#include "services/LanguageController.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/dialogs/ToastMessage.h"
#include "ui/quick/GameWindow.h"

namespace {

constexpr float TOAST_HEIGHT = 240;
constexpr float TOAST_SECONDS = 4;
constexpr float TOAST_TOP_DISTANCE = 24;

}  // namespace

ScreenController::ScreenController() {
    instance = this;
}

// Screens() dereferences this pointer, so nothing may call it once the controller is gone.
ScreenController::~ScreenController() {
    instance = nullptr;
}

void ScreenController::ShowMainMenu() {
    SceneManager::instance->LoadScene("Menu20");
}

void ScreenController::StartUpNewGame() {
    SceneManager::instance->LoadScene("Game");
}

void ScreenController::ShowLoadingView(const std::string& description, Action onBack) {
    // `currentLoadingScreen` holds one view; without this an earlier overlay would be replaced
    // there and HideLoadingView could no longer close it.
    HideLoadingView();
    currentLoadingScreen = ZubView::Open<LoadingView>(description, std::move(onBack));
}

// Takes the text by value, since a coroutine may run after the caller's string is gone. The wait
// gives the overlay a frame before the awaiting code goes on.
Routine ScreenController::IShowLoadingView(std::string description) {
    ShowLoadingView(description);
    co_await NextFrame();
}

void ScreenController::HideLoadingView() {
    currentLoadingScreen.Close();
}

ViewPointer<LoadingWithProgressView> ScreenController::ShowLoadingWithProgressView(const std::string& description,
                                                                                   bool canCancel,
                                                                                   Action onCancelAction) {
    return ZubView::Open<LoadingWithProgressView>(description, canCancel, std::move(onCancelAction));
}

Routine ScreenController::FadeBlack(float alphaValue, bool immediately) {
    const float start = blackAlpha;
    // With `fadeSpeed` 2 and frames of 0.2 seconds, progress runs 0.4, 0.8, 1.2, and the last is
    // cut to 1 so that the level does not overshoot. `immediately` starts at 1 and skips the loop
    // with its waits. The speed must be above 0, or the loop never ends.
    for (double progress = immediately ? 1 : 0; progress < 1;) {
        progress += FrameClock::instance->DeltaTime() * fadeSpeed;
        SetAlpha(std::lerp(start, alphaValue, static_cast<float>(std::min(progress, 1.0))));
        co_await NextFrame();
    }
    SetAlpha(alphaValue);
}

void ScreenController::SetAlpha(float alphaValue) {
    blackAlpha = alphaValue;
    GameWindow::instance->SetBlackAlpha(alphaValue);
}

void ScreenController::ShowToastMessage(const std::string& message, const std::vector<std::string>& arguments) {
    ShowToastMessage(message, TOAST_HEIGHT, TOAST_SECONDS, arguments);
}

void ScreenController::ShowToastMessageAtTop(const std::string& message, const std::vector<std::string>& arguments) {
    ZubView::Open<ToastMessage>(Translate(message, arguments), TOAST_TOP_DISTANCE, TOAST_SECONDS, true);
}

void ScreenController::ShowToastMessage(const std::string& message, float positionYfromBottom, float timetoHide,
                                        const std::vector<std::string>& arguments) {
    ZubView::Open<ToastMessage>(Translate(message, arguments), positionYfromBottom, timetoHide);
}

void ScreenController::ShowHint(const ZubView& screen, const std::string& message) {
    // Without a toast there is nothing to tie to the screen.
    if (const auto toast = ZubView::Open<ToastMessage>(Translate(message), TOAST_HEIGHT, TOAST_SECONDS)) {
        toast->GoesWith(screen);
    }
}

// Not a coroutine itself: it returns the other view's routine for the caller to await.
Routine ScreenController::ShowMatchSubstitutions(Match* match, Team* team, int gameTime) {
    return ShowSubstitutionView(match, team, SubstitutionsRunMode::Substitutions, {}, true, gameTime);
}

void ScreenController::ShowAccountRegistration(std::shared_ptr<Account> account, AccountAction onCoachComplete,
                                               Action onGiveUp) {
    ShowAccountView(AccountViewMode::PlayerWantsToCreateAccount, std::move(account), std::move(onCoachComplete),
                    std::move(onGiveUp));
}
