#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Instance.h"
#include "platform/Signal.h"

/// One clip and where its playing has got to. Clips are raw mono 16-bit samples at AudioMixer::SAMPLE_RATE.
class AudioSource {
public:
    AudioSource(std::string_view clip, bool loops);
    AudioSource(const AudioSource&) = delete;
    ~AudioSource();

    /// From the start.
    void Play();
    void Stop() { state = State::Stopped; }
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state == State::Playing; }

    float volume = 1;  ///< 0 to 1.

private:
    friend class AudioMixer;
    enum class State { Stopped, Playing, Paused };

    float NextSample();

    std::string_view clip;
    bool loops;
    State state = State::Stopped;
    std::size_t position = 0;  ///< In bytes.
};

/// Adds up the sources that are playing. An output device pulls from it; without one the game is simply silent.
class AudioMixer : public Instance<AudioMixer> {
public:
    static constexpr int SAMPLE_RATE = 22'050;

    bool IsSilent() const;
    void Mix(std::span<std::int16_t> samples);

    Signal<> sourceStarted;
    Signal<> vibrated;  ///< For a device that can vibrate; a desktop does not listen.

private:
    friend class AudioSource;
    std::vector<AudioSource*> sources;
};
