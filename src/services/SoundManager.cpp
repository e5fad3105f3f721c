/*
 * Holds one audio source per sound and runs track changes and fades as coroutines that advance
 * each frame. PlayMusic starts ChangeMusic, which fades out the current track, waits for that fade
 * to end, then plays and fades in the next. The handles of the last change and of each track's
 * fade are kept so that a later call can stop them.
 */
#include "services/SoundManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Enums.h"
#include "platform/FrameClock.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"

namespace {

constexpr float FADE_SECONDS = 1;

bool IsMusic(Sound sound) {
    return sound == Sound::MenuMusic || sound == Sound::TeamMusic;
}

float Gain(int volume) {
    return Single(volume) / 100;
}

}  // namespace

// Sources live in a std::map, whose elements do not move, so currentMusic and the keys of fades
// stay valid as more sounds are added.
AudioSource& SoundManager::Source(Sound sound) {
    if (!sources.contains(sound)) {
        sources.try_emplace(sound, Resources::Read(fmt::format("sounds/{0}.pcm", EnumName(sound))).value_or(""),
                            IsMusic(sound));
    }
    return sources.at(sound);
}

void SoundManager::PlaySound(Sound sound, bool vibration, bool overrideOthers) {
    if (soundEnabled && sound != Sound::None) {
        for (auto& [other, source] : sources) {
            if (overrideOthers && !IsMusic(other)) {
                source.Stop();
            }
        }
        AudioSource& source = Source(sound);
        source.volume = Gain(volumeSound);
        source.Play();
    }
    if (vibration && vibrationEnabled) {
        AudioMixer::instance->vibrated.Raise();
    }
}

void SoundManager::PlayMusic(Sound music) {
    // A change still waiting for its fade-out would otherwise start its own track later.
    musicChange.Stop();
    musicChange = routines.Start(ChangeMusic(&Source(music)));
}

void SoundManager::FadeCurrentMusic() {
    musicChange.Stop();
    if (AudioSource* music = std::exchange(currentMusic, nullptr)) {
        StartFade(music, FadeOut(music));
    }
}

void SoundManager::StopCurrentMusic() {
    musicChange.Stop();
    if (AudioSource* music = std::exchange(currentMusic, nullptr)) {
        // A fade left running would go on writing the volume.
        fades[music].Stop();
        music->Stop();
    }
}

void SoundManager::SetSoundEnabled(bool enabled) {
    soundEnabled = enabled;
    if (currentMusic && enabled) {
        currentMusic->UnPause();
    } else if (currentMusic) {
        currentMusic->Pause();
    }
}

void SoundManager::SetVolumeMusic(int volume) {
    if (std::exchange(volumeMusic, volume) != volume && currentMusic) {
        currentMusic->volume = Gain(volume);
    }
}

void SoundManager::SetVibrationEnabled(bool enabled) {
    vibrationEnabled = enabled;
    // None skips the sound branch, and the flag set above decides whether it vibrates.
    PlaySound(Sound::None, true);
}

Routine SoundManager::ChangeMusic(AudioSource* music) {
    if (AudioSource* old = currentMusic) {
        StartFade(old, FadeOut(old));
        co_await Until([fade = fades[old]] { return !fade.IsRunning(); });
    }
    currentMusic = music;
    music->Play();
    // With sound off, this pauses the track just started, ready for UnPause.
    SetSoundEnabled(soundEnabled);
    StartFade(music, Fade(music, 0, 1));
}

Routine SoundManager::Fade(AudioSource* music, float from, float to) {
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + Single(FrameClock::instance->DeltaTime()) / FADE_SECONDS, 1.0F);
        // At volume 40, halfway through a fade-in, this gives 0.4 * 0.5 = 0.2.
        music->volume = Gain(volumeMusic) * std::lerp(from, to, progress);
        co_await NextFrame();
    }
}

Routine SoundManager::FadeOut(AudioSource* music) {
    co_await Fade(music, 1, 0);
    music->Stop();
}

void SoundManager::StartFade(AudioSource* music, Routine fade) {
    fades[music].Stop();
    fades[music] = routines.Start(std::move(fade));
}
