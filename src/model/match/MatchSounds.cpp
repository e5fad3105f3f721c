/*
 * Handles the two sound options of a match and picks the sound for an event from them. The choice
 * reads both settings at the time of the call, so a changed option counts from the next event on.
 */
#include "model/match/MatchSounds.h"

#include "services/SoundManager.h"
#include "services/options/OptionDeclaration.h"

void MatchSounds::ManageOptions(const OptionPass& pass) {
    const std::string section = "ID:OPTIONS_SOUNDS";
    matchEventAudioNotification = Util::ManageOneOption(
        pass, {"matchEventAudioNotification", "ID:OPTIONS_MATCH_EVENT_AUDIO_NOTIFICATION", section},
        matchEventAudioNotification, true);
    matchEventSound = Util::ManageOneOption(pass, {"matchEventSound", "ID:OPTIONS_MATCH_EVENT_SOUND", section},
                                            matchEventSound, true);
}

Sound MatchSounds::GetMatchEventAudioSource(MatchEventType eventType) const {
    // The plain notification is considered only when the separate sounds are off. With them on, an
    // event that has no sound of its own, such as a yellow card, stays silent even if
    // notifications are enabled.
    if (!matchEventSound) {
        return matchEventAudioNotification ? Sound::MatchEvent : Sound::None;
    }
    switch (eventType) {
        case MatchEventType::Goal:
        case MatchEventType::PenaltyGoalInMatch:
        case MatchEventType::PenaltyGoalShootout:
            return Sound::Goal;
        case MatchEventType::RedCard:
            return Sound::RedCard;
        case MatchEventType::Injury:
            return Sound::Injury;
        default:
            return Sound::None;
    }
}
