#pragma once
// A music track as data: two phrases (A and B) written in C and moved to the
// song's key, the order the sections play in, and which layers each one adds.
// The arranger derives bass, arpeggio, pad, harmony and drums from the chords.
#include <cstdint>
#include <vector>

#include "LoopMix.h"
#include "Voices.h"

namespace soundgen {

// Layers a section adds over its lead.
enum Layer : unsigned {
    kHarmony = 1u << 0,    // a chord tone under each lead note
    kArp = 1u << 1,        // the song's arpeggio figure
    kPad = 1u << 2,        // sustained chords
    kBass = 1u << 3,       // the song's bass figure
    kBassDrive = 1u << 4,  // bass in steady eighths instead
    kEcho = 1u << 5,       // the lead bounces left and right
    kSparkle = 1u << 6,    // the lead doubled an octave up on the music box
    kLeadRest = 1u << 7,   // no lead: an interlude of accompaniment
};

struct Section {
    char phrase;  // 'A' or 'B'
    Voice lead;
    unsigned layers;
    int drums;  // 0 none, 1 light, 2 groove, 3 the boss's drive
};

// A percussion line of the song's own, heard wherever its grooves play (drum
// levels 2 and 3), so that each stage is told from the others by its beat too.
struct SongPart {
    const char* pattern = nullptr;  // a char per sixteenth of a bar, 'x' hits; none when null
    Drum drum = Drum::Tom;
    float gain = 0.0f;
    float pan = 0.0f;
};

struct Song {
    const char* name;
    std::uint64_t seed;
    int transpose;  // semitones from C
    double bpm;
    int beatsPerBar;  // 3 or 4
    const char* melodyA;
    const char* chordsA;
    const char* melodyB;
    const char* chordsB;
    Voice arpVoice;
    const char* arpPattern;   // a char per sixteenth: 0-4 chord tone upward, '.' none
    const char* bassPattern;  // a char per sixteenth: 0 root, 5 fifth, 8 octave, '.' none
    Drum accent;              // the light percussion that marks the beats
    std::vector<Section> sections;
    std::vector<Section> bossSections;  // the boss variation of the same song
    SongPart signature{};
};

// Stereo loop of the song (or its boss variation), levelled for the game.
Stereo arrange(const Song& song, bool boss, MixLevels* levels);

}  // namespace soundgen
