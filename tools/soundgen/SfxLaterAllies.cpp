// The sounds of the allies a later chapter brings: each summon and skill in an
// instrument of its own, beside the first six's in SfxBattle.cpp.
#include "Sfx.h"
#include "SfxKit.h"

namespace soundgen::sfx {

Mono summonMorro() {
    // The guard: a shield set down on the snow, a low clang and one brass note.
    Mono m = noise(81, Biquad::lowPass(900), 0.002, 0.06, 0.25);
    put(m, renderDrum(Drum::Kick, 1.0f, 82), 0.0, 0.8f);
    put(m, note(Voice::Bell, 55, 0.2), 0.03, 0.6f);
    put(m, note(Voice::Brass, 50, 0.18), 0.1, 0.5f);
    cut(m, 0.7, 0.3);
    room(m, 0.25f);
    return m;
}

Mono skillMorro() {
    // A shove: the wind, three heavy drum strokes and a brass chord that holds.
    Mono m = cutInOpening(83);
    for (int i = 0; i < 3; ++i) put(m, renderDrum(Drum::Timpani, 1.0f, 84 + i), 0.3 + 0.12 * i, 0.6f + 0.15f * i);
    for (int tone : {50, 57, 62}) put(m, note(Voice::Brass, tone, 0.5), 0.66, 0.55f);
    put(m, renderDrum(Drum::Cymbal, 1.0f, 88), 0.66, 0.25f);
    room(m, 0.4f);
    return m;
}

Mono summonNeva() {
    // The frost-caller: glass notes falling like snow, a breath of cold air.
    Mono m = noise(91, Biquad::highPass(7000), 0.01, 0.12, 0.35);
    for (float& v : m) v *= 0.3f;
    run(m, Voice::Glock, {100, 96, 93, 89}, 0.02, 0.05, 0.12, 0.6f);
    echo(m, 0.11, 0.3f, 0.25f);
    cut(m, 0.8, 0.35);
    return m;
}

Mono skillNeva() {
    // Everything slows: a falling music-box line over a cold minor pad.
    Mono m = cutInOpening(93);
    run(m, Voice::MusicBox, {96, 93, 89, 86, 81, 77}, 0.35, 0.07, 0.4, 0.7f);
    for (int tone : {57, 60, 64}) put(m, note(Voice::Pad, tone, 0.9), 0.35, 0.45f);
    put(m, noise(95, Biquad::highPass(9000), 0.2, 0.4, 1.0), 0.35, 0.15f);
    room(m, 0.55f);
    return m;
}

}  // namespace soundgen::sfx
