#pragma once
// Small helpers the sound-effect recipes are written with. Times in seconds,
// pitches as note numbers (c4 = 60) or Hz where a glide needs them.
#include <cstdint>
#include <initializer_list>

#include "Dsp.h"
#include "Voices.h"

namespace soundgen::sfx {

enum class Wave { Sine, Triangle, Square };

// One instrument note.
Mono note(Voice voice, double midi, double hold = 0.1, float velocity = 1.0f);

// A tone gliding exponentially from one pitch to another, falling away with
// time constant tau after a short attack.
Mono glide(double fromHz, double toHz, double seconds, double tau, Wave wave = Wave::Sine);

// Filtered noise with an attack and an exponential fall.
Mono noise(std::uint64_t seed, Biquad filter, double attack, double tau, double seconds);

// Noise swept through a band-pass filter from one centre to another: a whoosh.
Mono whoosh(std::uint64_t seed, double fromHz, double toHz, double seconds);

// Adds src into dst at `when`.
void put(Mono& dst, const Mono& src, double when, float gain = 1.0f);

// The base with one more sound added at `when`: the many two-layer effects.
Mono layered(Mono base, const Mono& over, double when, float gain = 1.0f);

// Notes one after another at a fixed spacing.
void run(Mono& m, Voice voice, std::initializer_list<int> notes, double start, double spacing, double hold, float gain);

// Ends the sound at `seconds`, fading over the last `fade` of them: for quick
// sounds whose bells would otherwise ring on quietly for a second or two.
void cut(Mono& m, double seconds, double fade);

// Adds a room (reverb) or a bouncing echo, folded to mono, growing the buffer
// for the tail.
void room(Mono& m, float wet, float size = 0.8f);
void echo(Mono& m, double delay, float feedback, float wet);

// The rush of wind and the ring that open every skill's cut-in.
Mono cutInOpening(std::uint64_t seed);

}  // namespace soundgen::sfx
