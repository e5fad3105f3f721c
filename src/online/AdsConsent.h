#pragma once

/// The player's decision on personalised ads. It is asked for only in Europe; elsewhere they count as accepted.
namespace AdsConsent {

bool Required();
bool HasDecision();
bool ShouldAsk();
bool PersonalizedAdsAccepted();
void Save(bool accepted);

}  // namespace AdsConsent
