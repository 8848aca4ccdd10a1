#pragma once
// Melodies and chords written as text, one bar between bars of '|':
//   melody "e5:4 g5:4 c6:6 b5:2 | a5:4 r:4 c5:8"  pitch (or r for a rest), then
//          its length in sixteenths; a length left out repeats the last one.
//   chords "C | Am | Dm7 G7 | C"                 one or more chords a bar, sharing
//          the bar evenly.
// Each bar must add up to the bar's length; a bad phrase stops the generator.
#include <string>
#include <vector>

namespace soundgen {

struct NoteEvent {
    int tick;    // sixteenths from the start of the phrase
    int length;  // sixteenths
    int midi;    // note number, c4 = 60
};

struct ChordEvent {
    int tick, length;
    int root;                // pitch class 0..11, C = 0
    std::vector<int> tones;  // intervals above the root, the root first
};

struct Phrase {
    int bars = 0;
    int ticksPerBar = 16;
    std::vector<NoteEvent> melody;
    std::vector<ChordEvent> chords;

    // The chord sounding at a tick of the phrase.
    const ChordEvent& chordAt(int tick) const;
};

// Throws std::runtime_error naming the phrase and bar when the text is wrong.
Phrase parsePhrase(const std::string& name, const std::string& melody, const std::string& chords, int ticksPerBar);

}  // namespace soundgen
