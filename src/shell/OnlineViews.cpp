/*
 * Connects signals from the career and the ad service to the ranking, the coach points and the ad
 * clip view, and presents the online services' dialogs. The constructor subscribes first and then
 * starts the routine that begins the ads, so DataManager and AdService must already have their
 * instances.
 */
#include "shell/OnlineViews.h"

#include "engine/DataManager.h"
#include "online/AdsConsent.h"
#include "online/AdsManager.h"
#include "online/CoachPoints.h"
#include "online/WorldRanking.h"
#include "platform/SceneManager.h"
#include "services/LanguageController.h"
#include "shell/ads/AdClipView.h"
#include "ui/ScreenController.h"

namespace {

/// The consent question waits for the main menu: by then the player has chosen a language, and no scene sweeps it away.
Routine StartAds() {
    // When no question is due, the ads start without waiting for any scene.
    if (AdsConsent::ShouldAsk()) {
        co_await Until([] { return SceneManager::instance->ActiveScene() == "Menu20"; });
    }
    AdsManager::instance->Start();
}

}  // namespace

OnlineViews::OnlineViews() {
    DataManager& data = *DataManager::instance;
    subscriptions = {
        data.careerReplaced.Subscribe(WorldRanking::EraseSavedRankingAndFollows),
        data.seasonClosed.Subscribe([] { CoachPoints::instance->UpdateCoachPointsInServer(true, false, false); }),
        AdService::instance->clipRequested.Subscribe([] { ZubView::Open<AdClipView>(); }),
    };
    routines.Start(StartAds());
}

// Title and question arrive as translation keys and are translated here, whereas ShowExplanation
// hands its texts on as it receives them.
void OnlineViews::AskConsent(const std::string& title, const std::string& question, Action yesAction,
                             Action moreInfoAction, Action noAction) {
    Screens().ShowThreeDialogPopUpWithMoreInfo(Translate(title), Translate(question), std::move(yesAction),
                                               std::move(moreInfoAction), std::move(noAction));
}

void OnlineViews::ShowExplanation(const std::string& title, const std::string& text) {
    Screens().ShowScrollableTextView(title, text);
}
