/*
 * Composes the short clips from struck, blown and noisy parts laid over one another. Start times
 * and lengths are in seconds, and each part ends by the end of its clip, because whatever ran over
 * would be mixed into the beginning. Volumes matter only relative to the others in the same clip,
 * as Write scales the result.
 */
#include "Clips.h"

namespace {

const Voice WOOD{{1, 0.3}, 0.001, 70, 0.01};
const Voice BELL{{1, 0.25, 0.1, 0.04}, 0.004, 6, 0.1};
const Voice BRASS{{1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.06}, 0.03, 0.8, 0.09};
// The last value is the trill: 2.5 percent of the pitch, about 70 Hz either way at note 101.
const Voice WHISTLE{{1, 0.08}, 0.015, 0.3, 0.04, 0.025};

void Cheer(Track& track, double start, double seconds, double volume) {
    // Higher bands are made quieter in proportion to their frequency: 420 Hz gets about 1.43 times
    // the volume and 2300 Hz about 0.26 times.
    for (const double hertz : {420, 780, 1250, 2300}) {
        track.Noise(start, seconds, 0.3, hertz, volume * 600 / hertz);
    }
}

void Chord(Track& track, double start, double seconds, std::initializer_list<int> pitches, double volume) {
    for (const int pitch : pitches) {
        track.Note(BRASS, start, seconds, pitch, volume);
    }
}

}  // namespace

Track Click() {
    Track track(0.07);
    track.Note(WOOD, 0, 0.07, 84);
    return track;
}

Track Goal() {
    Track track(2.2);
    track.Note(WOOD, 0, 0.12, 40, 2);
    Cheer(track, 0.04, 2.15, 1.6);
    Chord(track, 0.25, 0.7, {58, 62, 65}, 0.08);
    return track;
}

Track RedCard() {
    Track track(0.9);
    track.Note(WHISTLE, 0, 0.14, 101);
    track.Note(WHISTLE, 0.22, 0.55, 101);
    return track;
}

Track Injury() {
    Track track(1.2);
    track.Note(WOOD, 0, 0.15, 36, 2);
    track.Noise(0.1, 1.1, 0.2, 330, 1.2);
    track.Note(BELL, 0.15, 0.5, 63, 0.4);
    track.Note(BELL, 0.45, 0.7, 59, 0.4);
    return track;
}

Track MatchEvent() {
    Track track(0.6);
    track.Note(BELL, 0, 0.45, 79);
    track.Note(BELL, 0.1, 0.5, 86);
    return track;
}

Track Winner() {
    Track track(3.6);
    for (const double start : {0.0, 0.16, 0.32}) {
        Chord(track, start, 0.14, {60, 64, 67}, 0.3);
    }
    Chord(track, 0.48, 0.42, {60, 65, 69}, 0.3);
    Chord(track, 0.96, 0.42, {62, 67, 71}, 0.3);
    Chord(track, 1.44, 1.5, {48, 64, 67, 72}, 0.3);
    // The cheer begins under the third long chord's approach and ends at 1.3 + 2.3 = 3.6 seconds,
    // exactly the clip's length.
    Cheer(track, 1.3, 2.3, 0.7);
    return track;
}

Track DivisionUp() {
    Track track(2);
    double start = 0;
    for (const int pitch : {55, 60, 64, 67}) {
        track.Note(BRASS, start, 0.16, pitch, 0.6);
        // Each note lasts 0.16 seconds but the next starts after 0.14, so they overlap slightly.
        // After four notes `start` is 0.56, where the closing chord sets in.
        start += 0.14;
    }
    Chord(track, start, 1, {60, 67, 72, 76}, 0.25);
    Cheer(track, 0.5, 1.5, 0.4);
    return track;
}
