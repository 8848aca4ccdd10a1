#pragma once
// The instruments: each renders one note into a fresh mono buffer that starts
// at the note's onset and runs until the note has died away.
#include <cstdint>

#include "Dsp.h"

namespace soundgen {

enum class Voice {
    MusicBox,  // tines: bright attack, long soft ring
    Bell,      // FM bell with an inharmonic shimmer
    Glock,     // glockenspiel bar partials
    Marimba,   // wooden bar, short and warm
    Pluck,     // plucked string (Karplus-Strong)
    Pad,       // two detuned saws, slow and filtered
    Bass,      // round sine bass
    Flute,     // breathy sine lead with vibrato
    Chip,      // soft square lead, filtered
    Brass,     // saws with an opening filter
};

// midi: note number (fractions allowed); hold: seconds the key is held;
// velocity: 0 to 1; seed: the note's own noise, so notes never share state.
Mono renderNote(Voice voice, double midi, double hold, float velocity, std::uint64_t seed);

enum class Drum {
    Kick,
    Clap,
    Hat,
    OpenHat,
    Shaker,
    SleighBells,
    Triangle,
    Tom,
    Timpani,
    Cymbal,
};

Mono renderDrum(Drum drum, float velocity, std::uint64_t seed);

}  // namespace soundgen
