/*
 * Fills the about screen, binds its buttons to web pages and the consent dialog, and times presses
 * on the icon. IconPressing starts the per-frame updates in which Update adds up the time, and
 * IconPressed stops them and decides by the total.
 */
#include "shell/about/AboutView.h"

#include "engine/DataManager.h"
#include "online/AdsConsent.h"
#include "online/AdsManager.h"
#include "online/ZubafonUrlManager.h"
#include "platform/DateTime.h"
#include "platform/FrameClock.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "shell/about/SystemInfoHelper.h"
#include "ui/ScreenController.h"

namespace {

constexpr double LONG_PRESS_SECONDS = 1;

auto PageOpener(std::string_view pageKey) {
    // The key is captured as a view, not copied, so it must outlive the button's action; the
    // literals passed below do.
    return [pageKey] { ZubafonUrlManager::instance->OpenPageAppl(pageKey); };
}

}  // namespace

void AboutView::Initialize() {
    Set({{"OfficialSitePressed", PageOpener("zfm-spl")},
         {"CommentsPressed", PageOpener("zfm-full")},
         {"PrivacyPolicyPressed", PageOpener(ZubafonUrlManager::PRIVACY_POLICY_PAGE)},
         {"EulaPressed", PageOpener("zfm-eula")},
         {"AdsConsentPressed", [] { AdsManager::instance->ShowConsentPopUp(); }},
         {"IconPressing", [this] { IconPressing(); }},
         {"IconExit", [this] { RunEveryFrame(false); }},
         {"IconPressed", [this] { IconPressed(); }}});
    ResetView();
}

void AboutView::ResetView() {
    Set({{"titleText", DataManager::GetAppTitle()},
         {"versionText", Translate("ABOUT_VERSION", DataManager::GetGameVersion())},
         {"lowerText", Translate("ABOUT_LOWERTEXT", DateTime::Now().Year())},
         {"showAdsConsentButton", AdsConsent::Required()}});
}

void AboutView::Update() {
    // Counts only between IconPressing and the next IconExit or IconPressed, since those switch
    // the per-frame updates on and off.
    pressedTimer += FrameClock::instance->DeltaTime();
}

void AboutView::IconPressing() {
    pressedTimer = 0;
    RunEveryFrame(true);
}

void AboutView::IconPressed() {
    RunEveryFrame(false);
    // The exchange reads the time and resets it in one step. A press of 0.3 seconds opens the
    // system information; one of 1.2 seconds does nothing.
    if (std::exchange(pressedTimer, 0) < LONG_PRESS_SECONDS) {
        const auto facts = std::make_shared<ListOfParameters>();
        SystemInfoHelper::AppendToParameters(*facts);
        Screens().ShowParameterEditor("SYSTEM_INFO", facts, {}, false, GridViewMode::Enlarged);
    }
}

void ScreenController::ShowAboutView() {
    ZubView::Open<AboutView>();
}
