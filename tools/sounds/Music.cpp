/*
 * Builds the two looping pieces from a list of bars, two alternating melodic figures and a tempo.
 * Loop lays bass, held chord, melody and shaker for one bar after another and adds the echo last.
 * The track is exactly as long as its bars, so tails of the last bar sound over the first when it
 * repeats.
 */
#include <array>

#include "Clips.h"

namespace {

const Voice PAD{{1, 0.3, 0.1}, 0.7, 0.1, 0.9};
const Voice BASS{{1, 0.35, 0.08}, 0.012, 1.6, 0.12};
const Voice KEYS{{1, 0.28, 0.07, 0.03}, 0.005, 3.5, 0.25};

constexpr int BEATS_PER_BAR = 4;
constexpr int OCTAVE = 12;
constexpr int REST = -1;

// Both fields are MIDI note numbers; `root` is for the bass, and a figure picks from `chord` by
// index.
struct Bar {
    int root;
    std::array<int, 4> chord;
};

/// Which note of the bar's chord each half beat plays.
using Figure = std::array<int, std::size_t{2} * BEATS_PER_BAR>;

Track Loop(double beatsPerMinute, const std::vector<Bar>& bars, const std::array<Figure, 2>& figures, double shaker) {
    const double beat = 60 / beatsPerMinute;
    const double barLength = BEATS_PER_BAR * beat;
    // At 100 beats a minute a beat takes 0.6 seconds and a bar 2.4, so the 16 bars of the menu
    // music last 38.4 seconds.
    Track track(barLength * static_cast<double>(bars.size()));
    for (std::size_t number = 0; number < bars.size(); ++number) {
        const Bar& bar = bars[number];
        // Bass and chord are placed from the bar's start, so they must come before the loop below
        // moves `time` on by half beats.
        double time = barLength * static_cast<double>(number);
        track.Note(BASS, time, 1.4 * beat, bar.root, 0.7);
        track.Note(BASS, time + 1.5 * beat, 0.5 * beat, bar.root, 0.35);
        track.Note(BASS, time + 2 * beat, 1.8 * beat, bar.root + 7, 0.45);
        for (const int pitch : bar.chord) {
            // Each chord runs on for half its release, 0.45 seconds, and so fades out under the
            // next one.
            track.Note(PAD, time, barLength + PAD.release / 2, pitch, 0.09);
        }
        // Even bars, counted from 0, play the first figure and odd ones the second. An entry must
        // be REST or an index from 0 to 3.
        for (const int note : figures[number % figures.size()]) {
            if (note != REST) {
                track.Note(KEYS, time, 2 * beat, bar.chord[note] + OCTAVE, 0.24);
            }
            track.Noise(time, 0.07, 0.01, 3400, shaker);
            time += beat / 2;
        }
    }
    // Echo repeats only what is already in the track, so it has to follow all the notes.
    track.Echo(0.75 * beat, 0.25);
    return track;
}

}  // namespace

Track MenuMusic() {
    const Bar d{38, {57, 62, 66, 69}};
    const Bar a{33, {57, 61, 64, 69}};
    const Bar bMinor{35, {57, 62, 66, 71}};
    const Bar g{43, {59, 62, 67, 69}};
    const Bar eMinor{40, {59, 62, 64, 67}};
    return Loop(100, {d, a, bMinor, g, d, a, g, g, bMinor, g, d, a, eMinor, g, a, a},
                {{{0, 1, 2, 3, REST, 2, 1, 2}, {3, REST, 2, 1, REST, 0, 1, REST}}}, 0.035);
}

Track TeamMusic() {
    const Bar f{41, {57, 60, 64, 67}};
    const Bar eMinor{40, {55, 59, 62, 67}};
    const Bar dMinor{38, {57, 60, 64, 65}};
    const Bar c{36, {55, 59, 62, 64}};
    const Bar aMinor{33, {55, 60, 64, 69}};
    const Bar g{43, {55, 59, 62, 64}};
    return Loop(78, {f, eMinor, dMinor, c, f, g, aMinor, aMinor, dMinor, eMinor, f, g},
                {{{2, REST, REST, 1, REST, REST, 3, REST}, {REST, REST, 2, REST, 0, 1, REST, REST}}}, 0.015);
}
