/*
 * Synthesises sound as a buffer of doubles at the mixer's sample rate. Note and Noise add to what
 * is there, so parts mix in any order, while Echo works on the mix so far. Values may grow beyond
 * 1 meanwhile, since only Write brings them into the 16-bit range.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

#include "platform/Audio.h"

namespace {

constexpr double RATE = AudioMixer::SAMPLE_RATE;
constexpr double TURN = 2 * std::numbers::pi;
constexpr double TRILL_HERTZ = 32;

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * RATE);
}

}  // namespace

Track::Track(double seconds) : samples(SamplesIn(seconds)) {}

void Track::Note(const Voice& voice, double start, double seconds, double pitch, double volume) {
    // Twelve semitones double the frequency: pitch 81 gives 880 Hz.
    const double hertz = 440 * std::exp2((pitch - 69) / 12);
    double phase = 0;
    for (std::size_t i = 0; i < SamplesIn(seconds); ++i) {
        const double time = static_cast<double>(i) / RATE;
        // The phase is summed step by step, so the trill can bend the frequency without a jump in
        // the wave.
        phase += TURN * hertz * (1 + voice.trill * std::sin(TURN * TRILL_HERTZ * time)) / RATE;
        double wave = 0;
        double multiple = 0;
        for (const double strength : voice.harmonics) {
            ++multiple;
            // Overtones at or above half the sample rate are left out, as they would fold back as
            // false lower tones.
            wave += hertz * multiple < RATE / 2 ? strength * std::sin(phase * multiple) : 0;
        }
        // The lowest of rise, fall and 1 wins, so a note shorter than its attack and release never
        // reaches full volume. Attack and release must be above zero.
        const double envelope = std::min({time / voice.attack, (seconds - time) / voice.release, 1.0});
        At(SamplesIn(start) + i) += wave * volume * envelope * std::exp(-voice.decay * time);
    }
}

void Track::Noise(double start, double seconds, double attack, double hertz, double volume) {
    constexpr double DAMPING = 0.7;
    // The seed depends only on start and frequency, so each run makes the same noise, while the
    // bands of one cheer differ.
    std::mt19937 random(SamplesIn(start + hertz));
    const double tuning = 2 * std::sin(TURN / 2 * hertz / RATE);
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < SamplesIn(seconds); ++i) {
        const double time = static_cast<double>(i) / RATE;
        // A resonant filter keeps the band around `hertz`; `low` and `band` carry its state from
        // sample to sample, and `low` is updated first.
        low += tuning * band;
        band += tuning * (static_cast<double>(random()) / std::mt19937::max() * 2 - 1 - low - DAMPING * band);
        // The fade is quadratic: halfway through it a quarter of the volume is left.
        const double envelope = time < attack ? time / attack : std::pow((seconds - time) / (seconds - attack), 2);
        At(SamplesIn(start) + i) += band * volume * envelope;
    }
}

void Track::Echo(double delay, double volume) {
    // Reading from a copy gives a single repeat; otherwise the echo would be echoed again.
    const std::vector<double> dry = samples;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        At(i + SamplesIn(delay)) += dry[i] * volume;
    }
}

void Track::Write(const std::filesystem::path& file, double peak) const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The larger swing of either sign sets the scale. Samples from -4 to 2 with a peak of 0.5
    // bring -4 to about -16383.
    const double scale = peak * INT16_MAX / std::max(-lowest, highest);
    std::vector<std::int16_t> scaled;
    scaled.reserve(samples.size());
    for (const double sample : samples) {
        scaled.push_back(static_cast<std::int16_t>(sample * scale));
    }
    std::ofstream out(file, std::ios::binary);
    // Turning exceptions on after opening also throws if the file could not be opened.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.write(reinterpret_cast<const char*>(scaled.data()), std::ssize(std::as_bytes(std::span(scaled))));
}
