#pragma once

#include <filesystem>
#include <vector>

/// How a note sounds.
struct Voice {
    std::vector<double> harmonics;  ///< Strength of the fundamental and of each overtone.
    double attack;                  ///< Seconds to full volume.
    double decay;                   ///< How fast it dies away, per second.
    double release;                 ///< Seconds to silence at its end.
    double trill = 0;               ///< Depth of a whistle's warble, as a share of the pitch.
};

/// A clip being composed. Whatever runs over its end comes round to its start, so a loop has no seam.
class Track {
public:
    explicit Track(double seconds);

    /// Pitches are MIDI note numbers: 69 is the A of 440 Hz.
    void Note(const Voice& voice, double start, double seconds, double pitch, double volume = 1);
    /// Noise in a band around the frequency that swells for `attack` seconds and then fades: a crowd, a drum.
    void Noise(double start, double seconds, double attack, double hertz, double volume);
    void Echo(double delay, double volume);

    /// As raw 16-bit samples, scaled so that the loudest is `peak` (0 to 1).
    void Write(const std::filesystem::path& file, double peak) const;

private:
    double& At(std::size_t index) { return samples[index % samples.size()]; }

    std::vector<double> samples;
};
