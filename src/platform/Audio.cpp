/*
 * Mixes the playing clips into one 16-bit stream. Sources enter themselves in the mixer's list and
 * leave it when destroyed, so the mixer must exist before the first source and outlive the last.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cstring>

#include "platform/Numbers.h"

AudioSource::AudioSource(std::string_view clip, bool loops) : clip(clip), loops(loops) {
    AudioMixer::instance->sources.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(AudioMixer::instance->sources, this);
}

void AudioSource::Play() {
    position = 0;
    // A clip shorter than one sample never starts, which lets NextSample read before it checks the
    // length.
    if (clip.size() >= sizeof(std::int16_t)) {
        state = State::Playing;
        AudioMixer::instance->sourceStarted.Raise();
    }
}

void AudioSource::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (state == State::Paused) {
        state = State::Playing;
        AudioMixer::instance->sourceStarted.Raise();
    }
}

float AudioSource::NextSample() {
    std::int16_t sample = 0;
    std::memcpy(&sample, clip.data() + position, sizeof sample);
    position += sizeof sample;
    // Rewinds once no whole sample is left: a 5-byte clip gives two samples and its odd last byte
    // is never read.
    if (position + sizeof sample > clip.size()) {
        position = 0;
        state = loops ? State::Playing : State::Stopped;
    }
    return Single(sample) * volume;
}

bool AudioMixer::IsSilent() const {
    return std::ranges::none_of(sources, &AudioSource::IsPlaying);
}

void AudioMixer::Mix(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        float sum = 0;
        for (AudioSource* source : sources) {
            sum += source->IsPlaying() ? source->NextSample() : 0;
        }
        sample = Truncate<std::int16_t>(sum);
    }
}
