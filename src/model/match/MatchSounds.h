#pragma once

#include "model/match/MatchTypes.h"

enum class Sound;
struct OptionPass;

/// What the player hears when something happens in a human coach's match, and the two options that decide it.
struct MatchSounds {
    bool matchEventSound = true;              ///< Goals, red cards and injuries have sounds of their own.
    bool matchEventAudioNotification = true;  ///< Without those, one plain sound marks every event.

    void ManageOptions(const OptionPass& pass);
    Sound GetMatchEventAudioSource(MatchEventType eventType) const;
};
