#pragma once

#include <map>

#include "platform/Audio.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

/// The game's clips, packed as "sounds/<name>.pcm".
enum class Sound { None, Click, Goal, RedCard, Injury, MatchEvent, Winner, DivisionUp, MenuMusic, TeamMusic };

/// Plays the sound effects and the music as the player's sound options say. One track plays at a time, and a change
/// of track fades the old one out and then the new one in.
class SoundManager : public Instance<SoundManager> {
public:
    void PlaySound(Sound sound, bool vibration = false, bool overrideOthers = false);

    void PlayMusic(Sound music);
    void FadeCurrentMusic();
    void StopCurrentMusic();

    bool SoundEnabled() const { return soundEnabled; }
    void SetSoundEnabled(bool enabled);
    int VolumeSound() const { return volumeSound; }
    void SetVolumeSound(int volume) { volumeSound = volume; }
    int VolumeMusic() const { return volumeMusic; }
    void SetVolumeMusic(int volume);
    /// Vibrates once as a sample when it is turned on.
    void SetVibrationEnabled(bool enabled);

    AudioSource& Source(Sound sound);

    bool vibrationEnabled = false;

private:
    Routine ChangeMusic(AudioSource* music);
    Routine Fade(AudioSource* music, float from, float to);
    Routine FadeOut(AudioSource* music);
    void StartFade(AudioSource* music, Routine fade);

    int volumeSound = 100;  ///< 0 to 100.
    int volumeMusic = 100;  ///< 0 to 100.
    bool soundEnabled = true;
    std::map<Sound, AudioSource> sources;
    AudioSource* currentMusic = nullptr;
    std::map<AudioSource*, RoutineHandle> fades;  ///< A track's new fade ends its last one.
    RoutineHandle musicChange;
    RoutineOwner routines;
};
