/*
 * Runs the rewarded videos from the consent question to the reward. Start either asks or goes
 * straight to InitializeAds; an answer passes through Decide, which stores it, hands it to the
 * service and then tries to initialize. From there the service's signals drive the work:
 * initialization loads the first video, closing one loads the next, and a failed load is tried
 * again after a pause. Rewarded videos are logged in the preferences, and IsRewardedAdAvailable
 * counts them against the daily limit.
 */
#include "online/AdsManager.h"

#include <algorithm>

#include "online/AdsConsent.h"
#include "online/OnlineScreens.h"
#include "online/ZubafonUrlManager.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr const char* CHILD_DIRECTED_KEY = "is_child_directed";
constexpr const char* CHILD_DIRECTED_VALUE = "false";
constexpr const char* BONUS_ADS_HISTORY_KEY = "RewardedAdsHistory";
constexpr const char* HISTORY_TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";
constexpr int MAX_STORED_ADS = 5;
constexpr int LIMIT_PERIOD_SECONDS = 24 * 60 * 60;
constexpr double RELOAD_SECONDS = 30;

std::vector<DateTime> ReadHistory() {
    std::vector<DateTime> times;
    for (const std::string& entry : Text::Split(Preferences::instance->GetString(BONUS_ADS_HISTORY_KEY), '|')) {
        if (const auto time = DateTime::Parse(entry, HISTORY_TIME_PATTERN)) {
            times.push_back(*time);
        }
    }
    return times;
}

void RecordWatch() {
    std::vector<DateTime> times = ReadHistory();
    times.push_back(DateTime::UtcNow());
    // Newest first, so that the cut below drops the oldest. Five entries are all the limit needs:
    // if the fifth newest lies within the last 24 hours the limit is reached, whatever came before
    // it.
    std::ranges::sort(times, std::greater());
    times.resize(std::min<std::size_t>(times.size(), MAX_STORED_ADS));
    std::vector<std::string> entries;
    for (const DateTime time : times) {
        entries.push_back(time.ToString(HISTORY_TIME_PATTERN));
    }
    Preferences::instance->SetString(BONUS_ADS_HISTORY_KEY, Text::Join(entries, "|"));
    Preferences::instance->Save();
}

}  // namespace

AdsManager::AdsManager() {
    subscriptions = {
        ZubafonOptions::instance->manageAdsConsent.Subscribe(
            [this](const OptionPass& pass) { ManageConsentOption(pass); }),
        service.initialized.Subscribe([this] {
            adsInitialized = true;
            isInitializing = false;
            LoadRewardedAd();
        }),
        service.initializationFailed.Subscribe(
            [](const std::string& error) { Log::Warning("Ad failed to initialize: {0}", error); }),
        service.adLoaded.Subscribe([this](const std::string& ad) {
            Log::Info("[ADS] RewardedAd OnAdLoaded: {0}", ad);
            rewardedAdLoaded.Raise();
        }),
        service.adLoadFailed.Subscribe([this](const std::string& error) { routines.Start(LoadAgainLater(error)); }),
        service.adRewarded.Subscribe([this] { GiveReward(); }),
        service.adClosed.Subscribe([this] {
            // A video closed without a reward leaves its action behind; clearing it keeps a later
            // reward signal from running it.
            rewardedAdSuccessfullySeen = {};
            LoadRewardedAd();
        }),
    };
}

void AdsManager::Start() {
    if (AdsConsent::ShouldAsk()) {
        ShowConsentPopUp();
    } else {
        InitializeAds();
    }
}

void AdsManager::InitializeAds() {
    // AreAdsInitialized comes through here on each call, so a start that is under way or done must
    // not be repeated. The last test holds the service back until a required decision is stored.
    if (isInitializing || adsInitialized || AdsConsent::ShouldAsk()) {
        return;
    }
    if (!showRewardedAds) {
        Log::Warning("No ads enabled. Skipping initialization.");
        return;
    }
    isInitializing = true;
    // Consent and the child flag are handed over before Initialize, so the service already has
    // them when it starts.
    ApplyConsent();
    service.SetMetaData(CHILD_DIRECTED_KEY, CHILD_DIRECTED_VALUE);
    service.Initialize(Settings::instance->Get("adsAppKey"));
}

bool AdsManager::AreAdsInitialized() {
    // This may only set the start going: the answer stays false until the service signals that it
    // is initialized, so callers have to ask again later.
    InitializeAds();
    return adsInitialized;
}

bool AdsManager::IsRewardedAdAvailable() {
    if (!showRewardedAds || !AreAdsInitialized() || !service.IsRewardedAdReady()) {
        return false;
    }
    // The window slides with the clock and does not reset at midnight. After videos at 10:00,
    // 11:00, 12:00, 13:00 and 14:00, the next is offered just after 10:00 on the following day.
    const DateTime periodStart = DateTime::UtcNow().AddSeconds(-LIMIT_PERIOD_SECONDS);
    return std::ranges::count_if(ReadHistory(), [=](DateTime time) { return time >= periodStart; }) < MAX_STORED_ADS;
}

void AdsManager::ShowRewardedAd(Action rewardAction) {
    // The daily limit is not tested here, so ask IsRewardedAdAvailable first. With no video ready,
    // the action is dropped without being run.
    if (service.IsRewardedAdReady()) {
        rewardedAdSuccessfullySeen = std::move(rewardAction);
        service.ShowRewardedAd();
    }
}

void AdsManager::GiveReward() {
    // The action is taken out before it runs, so a second signal finds nothing to run, and an
    // action that itself shows another video does not have the new one wiped.
    if (const Action reward = std::exchange(rewardedAdSuccessfullySeen, {})) {
        reward();
    }
    RecordWatch();
}

void AdsManager::LoadRewardedAd() const {
    service.LoadRewardedAd(Settings::instance->Get("adsRewardedUnitId"));
}

Routine AdsManager::LoadAgainLater(std::string error) const {
    Log::Warning("[ADS] RewardedAd OnAdLoadFailed: {0}", error);
    co_await Seconds(RELOAD_SECONDS);
    LoadRewardedAd();
}

void AdsManager::ShowConsentPopUp(Action afterDecision) {
    const auto answer = [this, afterDecision](bool accepted) {
        Decide(accepted);
        if (afterDecision) {
            afterDecision();
        }
    };
    OnlineScreens::instance->AskConsent(
        "ADS_CONSENT_TITLE", "ADS_CONSENT_TEXT", [answer] { answer(true); },
        [] { ZubafonUrlManager::instance->OpenPageAppl(ZubafonUrlManager::PRIVACY_POLICY_PAGE); },
        [answer] { answer(false); });
}

void AdsManager::Decide(bool accepted) {
    // Saving comes first because both calls below read the stored decision. Without it,
    // InitializeAds would turn back as long as ShouldAsk holds.
    AdsConsent::Save(accepted);
    ApplyConsent();
    InitializeAds();
}

void AdsManager::ApplyConsent() const {
    const bool consent = AdsConsent::PersonalizedAdsAccepted();
    Log::Info("[ADS] SetConsent({0})", consent);
    service.SetConsent(consent);
}

// The row stores the decision the moment it is switched, so no other pass has anything to do.
void AdsManager::ManageConsentOption(const OptionPass& pass) {
    if (pass.mode != Util::ManageOption::CreateParameter || !AdsConsent::Required()) {
        return;
    }
    // Switching the option takes the same path as answering the pop-up. std::get throws for a
    // value of another type, so the option must stay a yes-or-no one.
    const auto adsConsentChanged = [this](const ZubParameter::Value& value) { Decide(std::get<bool>(value)); };
    Util::ManageOneOption(pass,
                          {.key = "adsConsent",
                           .displayName = "ID:OPTIONS_ADS_CONSENT",
                           .sectionTitle = "ID:OPTIONS_GAME",
                           .validator = adsConsentChanged},
                          AdsConsent::PersonalizedAdsAccepted(), true);
}
