/*
 * Works out from the device's region and time zone whether consent to personalised ads must be
 * asked for, and keeps the answer in the preferences. Save writes the answer together with a text
 * version, and HasDecision wants both before ShouldAsk stops asking. The region test is run anew
 * on each call and is not stored with the answer.
 */
#include "online/AdsConsent.h"

#include <algorithm>
#include <array>

#include "platform/DateTime.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace AdsConsent {
namespace {

constexpr int CONSENT_TEXT_VERSION = 1;
constexpr const char* PREF_ACCEPTED = "adsConsentAccepted";
constexpr const char* PREF_VERSION = "adsConsentTextVersion";
constexpr const char* PREF_DATE = "adsConsentDate";
constexpr std::string_view EUROPE_TIMEZONE_PREFIX = "europe/";
constexpr std::array CONSENT_REGIONS = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                        "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL",
                                        "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO", "GB", "UK", "CH"};

}  // namespace

// Either sign is enough: a device set to region US but to time zone Europe/Paris still has to ask.
// Both values are brought to one case first, so "de" matches "DE".
bool Required() {
    return std::ranges::count(CONSENT_REGIONS, Text::ToUpper(DeviceInfo::RegionCode())) > 0 ||
           Text::ToLower(DeviceInfo::TimeZone()).starts_with(EUROPE_TIMEZONE_PREFIX);
}

bool HasDecision() {
    return Preferences::instance->HasKey(PREF_ACCEPTED) && Preferences::instance->GetInt(PREF_VERSION) > 0;
}

bool ShouldAsk() {
    return !HasDecision() && Required();
}

// Where consent is required, a missing decision counts as a refusal.
bool PersonalizedAdsAccepted() {
    return !Required() || (HasDecision() && Preferences::instance->GetInt(PREF_ACCEPTED) == 1);
}

void Save(bool accepted) {
    const DateTime now = DateTime::UtcNow();
    Preferences& preferences = *Preferences::instance;
    preferences.SetInt(PREF_ACCEPTED, accepted ? 1 : 0);
    preferences.SetInt(PREF_VERSION, CONSENT_TEXT_VERSION);
    // The fraction is padded to seven digits: 1234 ticks past the second are written as .0001234Z.
    preferences.SetString(PREF_DATE, fmt::format("{0}.{1:07}Z", now.ToString("yyyy-MM-dd'T'HH:mm:ss"),
                                                 now.ticks % DateTime::TICKS_PER_SECOND));
    preferences.Save();
    Log::Info("[ADS] Consentimento gravado: accepted={0} textVersion={1}", accepted, CONSENT_TEXT_VERSION);
}

}  // namespace AdsConsent
