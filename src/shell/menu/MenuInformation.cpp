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
    if (co_await MenuInfo::RetrieveInfo(forced)) {
        UpdateRetrieveInfoText();
        UpdateVisualComponents();
    }
}

void MenuManager::UpdateRetrieveInfoText() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    const auto openPage = [link = options.mainMenuInfoTextLink] {
        if (!link.empty()) {
            ZubafonUrlManager::instance->OpenPageAppl(link);
        }
    };
    Set({{"infoCaption", options.mainMenuInfoTextCaption}, {"InfoPressed", openPage}});
}

void MenuManager::LogoImagePressing() {
    logoPressedAt = FrameClock::instance->Time();
    logoHeld.Stop();
    logoHeld = routines.Start(LogoImageLongPress());
}

void MenuManager::LogoImageExit() {
    logoHeld.Stop();
}

void MenuManager::LogoImagePressed() {
    logoHeld.Stop();
    const bool wasTap = FrameClock::instance->Time() - logoPressedAt < TAP_SECONDS_MAX;
    if (wasTap && ++logoPressedCount == TAPS_TO_RETRIEVE) {
        Log::Info("logopressedCount={0}. Calling RetrieveInfo.", std::exchange(logoPressedCount, 0));
        routines.Start(RetrieveInfo(true));
    }
}

Routine MenuManager::LogoImageLongPress() {
    co_await Seconds(LONG_PRESS_SECONDS);
    Log::Info("Logo image long press.");
    routines.Start(RetrieveInfo(true));
}
