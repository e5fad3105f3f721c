// The main menu's line of news from the game server. Five taps on the logo, or a long press, fetch it at once.
#include "online/MenuInfo.h"
#include "online/ZubafonUrlManager.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "services/ZubafonOptions.h"
#include "shell/menu/MenuManager.h"

namespace {

constexpr double LONG_PRESS_SECONDS = 3;
constexpr double TAP_SECONDS_MAX = 1;
constexpr int TAPS_TO_RETRIEVE = 5;

}  // namespace

Routine MenuManager::RetrieveInfo(bool forced) {
    // Both refreshes read the options again, so they run only when the retrieval reports true.
    if (co_await MenuInfo::RetrieveInfo(forced)) {
        UpdateRetrieveInfoText();
        UpdateVisualComponents();
    }
}

void MenuManager::UpdateRetrieveInfoText() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    // The link is copied together with the caption being set, so a press opens the page that
    // belongs to the text shown. An empty link does nothing.
    const auto openPage = [link = options.mainMenuInfoTextLink] {
        if (!link.empty()) {
            ZubafonUrlManager::instance->OpenPageAppl(link);
        }
    };
    Set({{"infoCaption", options.mainMenuInfoTextCaption}, {"InfoPressed", openPage}});
}

void MenuManager::LogoImagePressing() {
    isPressingLogoImage = true;
    logoPressedAt = FrameClock::instance->Time();
    pressedTimerLogoImage = 0;
    logoHeld.Stop();
    logoHeld = routines.Start(LogoImageLongPress());
}

void MenuManager::EndLogoPress() {
    // The press is timed once: if the pointer leaves before the release, the second call keeps the
    // first duration.
    if (std::exchange(isPressingLogoImage, false)) {
        pressedTimerLogoImage = FrameClock::instance->Time() - logoPressedAt;
    }
    logoHeld.Stop();
}

void MenuManager::LogoImageExit() {
    EndLogoPress();
}

void MenuManager::LogoImagePressed() {
    EndLogoPress();
    // A slow press fails the first test and is not counted, but it does not reset the count
    // either.
    if (pressedTimerLogoImage < TAP_SECONDS_MAX && ++logoPressedCount == TAPS_TO_RETRIEVE) {
        // The exchange inside this log call also sets the count back to zero, so the line cannot
        // simply be removed.
        Log::Info("logopressedCount={0}. Calling RetrieveInfo.", std::exchange(logoPressedCount, 0));
        routines.Start(RetrieveInfo(true));
    }
}

Routine MenuManager::LogoImageLongPress() {
    co_await Seconds(LONG_PRESS_SECONDS);
    // With the press marked as over, the later release keeps these 3 seconds, which is above the
    // tap limit and so adds no tap.
    isPressingLogoImage = false;
    pressedTimerLogoImage = LONG_PRESS_SECONDS;
    Log::Info("Logo image long press.");
    routines.Start(RetrieveInfo(true));
}
