// Battle sounds: each ally's summon and skill has its own instrument, the
// shots are quiet so a full field stays pleasant, the boss gets a fanfare.
#include "Sfx.h"
#include "SfxKit.h"

namespace soundgen::sfx {

namespace {

// The soft puff every summon starts with.
Mono summonPuff(std::uint64_t seed) { return noise(seed, Biquad::lowPass(2000), 0.004, 0.04, 0.2); }

// The puff with the ally's instrument running up from it.
Mono summonRun(std::uint64_t seed, Voice voice, std::initializer_list<int> notes, double spacing, double hold,
               float gain) {
    Mono m = summonPuff(seed);
    run(m, voice, notes, 0.0, spacing, hold, gain);
    return m;
}

}  // namespace

Mono summonTavi() {
    // Ice: two glassy notes and a frosty hiss, brief enough to hear the field through.
    Mono m = summonRun(31, Voice::Glock, {88, 95}, 0.07, 0.15, 0.8f);
    put(m, noise(32, Biquad::highPass(8000), 0.005, 0.03, 0.12), 0.05, 0.3f);
    cut(m, 0.6, 0.3);
    room(m, 0.25f);
    return m;
}

Mono summonBrisa() {
    // The healer: a warm harp run up a major chord.
    Mono m = summonRun(33, Voice::Pluck, {72, 76, 79, 84}, 0.035, 0.3, 1.2f);
    room(m, 0.35f);
    return m;
}

Mono summonPimma() {
    // The heavy one: a springy boing and a wooden knock.
    Mono m = summonPuff(34);
    put(m, glide(300, 900, 0.25, 0.15), 0.0, 0.8f);
    put(m, note(Voice::Marimba, 72, 0.1), 0.12, 0.7f);
    cut(m, 0.7, 0.3);
    return m;
}

Mono summonDessa() {
    // Three quick marimba notes.
    Mono m = summonRun(35, Voice::Marimba, {79, 81, 84}, 0.06, 0.1, 0.9f);
    cut(m, 0.6, 0.3);
    room(m, 0.2f);
    return m;
}

Mono summonKova() {
    // Deep bells and a puff of snow.
    Mono m = note(Voice::Bell, 67, 0.3);
    put(m, note(Voice::Bell, 74, 0.3), 0.08, 0.8f);
    put(m, noise(36, Biquad::lowPass(1200), 0.01, 0.1, 0.4), 0.0, 0.4f);
    cut(m, 0.8, 0.4);
    room(m, 0.3f);
    return m;
}

Mono summonOriel() {
    // A music-box sparkle up a major seventh chord.
    Mono m = summonRun(37, Voice::MusicBox, {84, 88, 91, 95}, 0.04, 0.2, 0.8f);
    put(m, noise(38, Biquad::highPass(9000), 0.01, 0.1, 0.3), 0.1, 0.15f);
    cut(m, 0.8, 0.4);
    room(m, 0.3f);
    return m;
}

Mono summonRefused() {
    // A dull double bump downwards: not enough magic yet.
    Mono m = glide(280, 180, 0.18, 0.08, Wave::Triangle);
    put(m, glide(240, 160, 0.18, 0.08, Wave::Triangle), 0.12);
    Biquad::lowPass(1200).run(m);
    return m;
}

namespace {
// The edge the field's quick sounds start with: a few milliseconds of bright
// noise and nothing bright after, so that over a full field each shot and hit
// is heard apart, as a tick above the music and the rest.
Mono edge(std::uint64_t seed) { return noise(seed, Biquad::highPass(5000), 0.0003, 0.003, 0.015); }
}  // namespace

Mono shotIce() { return layered(glide(2800, 2600, 0.08, 0.015), edge(41), 0.0, 0.4f); }

Mono shotOrb() { return layered(glide(1500, 600, 0.08, 0.03), edge(46), 0.0, 0.25f); }

Mono shotHeavy() {
    Mono m = layered(glide(500, 200, 0.12, 0.05, Wave::Triangle), noise(42, Biquad::lowPass(1500), 0.001, 0.03, 0.1),
                     0.0, 0.4f);
    put(m, edge(47), 0.0, 0.25f);
    return m;
}

Mono shotBeam() {
    // A rising fifth that shimmers.
    Mono m = layered(glide(1200, 1800, 0.15, 0.08), glide(1800, 2700, 0.15, 0.06), 0.0, 0.4f);
    put(m, edge(48), 0.0, 0.2f);
    return m;
}

Mono hit() {
    // A thud with a crack on top; the body stays under the crack's band.
    Mono m =
        layered(noise(43, Biquad::bandPass(1800, 1.2), 0.0005, 0.012, 0.06), glide(320, 180, 0.06, 0.02), 0.0, 0.6f);
    put(m, edge(49), 0.0, 0.6f);
    return m;
}

Mono enemyDefeated() {
    // A poof, the fuzzball whistling away, a little ping.
    Mono m = noise(44, Biquad::lowPass(3000), 0.002, 0.05, 0.15);
    for (float& v : m) v *= 0.6f;
    put(m, glide(500, 1400, 0.18, 0.1), 0.02);
    put(m, note(Voice::Glock, 96, 0.05), 0.1, 0.3f);
    cut(m, 0.45, 0.2);
    return m;
}

Mono bossArrives() {
    // A timpani roll growing, then a brass call: da, da, daaa.
    Mono m;
    for (int i = 0; i < 8; ++i) put(m, renderDrum(Drum::Timpani, 1.0f, 50 + i), 0.07 * i, 0.3f + 0.08f * i);
    put(m, note(Voice::Brass, 55, 0.12), 0.55, 0.8f);
    put(m, note(Voice::Brass, 55, 0.12), 0.72, 0.8f);
    for (int tone : {63, 67, 70}) put(m, note(Voice::Brass, tone, 0.7), 0.9, 0.6f);
    put(m, renderDrum(Drum::Cymbal, 1.0f, 59), 0.9, 0.3f);
    room(m, 0.4f);
    return m;
}

Mono baseHit() {
    // A heavy thump, crunching snow and a two-note warning.
    Mono m = glide(150, 50, 0.3, 0.1);
    put(m, noise(45, Biquad::lowPass(1500), 0.001, 0.08, 0.3), 0.0, 0.6f);
    put(m, glide(880, 870, 0.08, 0.2, Wave::Square), 0.1, 0.35f);
    put(m, glide(660, 650, 0.1, 0.2, Wave::Square), 0.2, 0.35f);
    return m;
}

Mono skillTavi() {
    Mono m = cutInOpening(61);
    run(m, Voice::Bell, {84, 88, 91, 96}, 0.35, 0.05, 0.4, 0.8f);
    put(m, note(Voice::Glock, 108, 0.3), 0.55, 0.3f);
    room(m, 0.45f);
    return m;
}

Mono skillBrisa() {
    Mono m = cutInOpening(62);
    run(m, Voice::Pluck, {65, 69, 72, 77, 81, 84, 89}, 0.35, 0.03, 0.6, 1.2f);
    for (int tone : {65, 69, 72}) put(m, note(Voice::Pad, tone, 0.6), 0.35, 0.5f);
    room(m, 0.45f);
    return m;
}

Mono skillPimma() {
    Mono m = cutInOpening(63);
    put(m, glide(200, 1200, 0.3, 0.2), 0.25, 0.7f);
    for (int tone : {79, 83, 86}) put(m, note(Voice::Marimba, tone, 0.2), 0.45, 0.6f);
    put(m, renderDrum(Drum::Kick, 1.0f, 64), 0.45, 0.7f);
    room(m, 0.4f);
    return m;
}

Mono skillDessa() {
    Mono m = cutInOpening(65);
    run(m, Voice::Marimba, {72, 74, 76, 79, 81, 84}, 0.35, 0.04, 0.12, 0.8f);
    put(m, renderDrum(Drum::Clap, 1.0f, 66), 0.6, 0.5f);
    room(m, 0.4f);
    return m;
}

Mono skillKova() {
    Mono m = cutInOpening(67);
    run(m, Voice::Bell, {57, 64, 69}, 0.35, 0.06, 0.6, 0.8f);
    for (int tone : {57, 60, 64}) put(m, note(Voice::Pad, tone, 0.7), 0.35, 0.5f);
    room(m, 0.5f);
    return m;
}

Mono skillOriel() {
    Mono m = cutInOpening(68);
    run(m, Voice::MusicBox, {84, 86, 88, 91, 93, 96, 98, 100}, 0.35, 0.03, 0.3, 0.7f);
    put(m, renderDrum(Drum::Triangle, 1.0f, 69), 0.6, 0.6f);
    room(m, 0.45f);
    return m;
}

Mono speedSwitch() {
    // Two ticks stepping up, like a switch clicking over.
    return layered(glide(900, 900, 0.03, 0.01), glide(1350, 1350, 0.03, 0.01), 0.06);
}

Mono waveWarning() {
    // A low horn call twice over a drum roll: something big is on its way.
    Mono m;
    for (int i = 0; i < 6; ++i) put(m, renderDrum(Drum::Tom, 0.8f, 70 + i), 0.06 * i, 0.25f + 0.05f * i);
    for (double at : {0.1, 0.55}) {
        put(m, note(Voice::Brass, 57, 0.25), at, 0.7f);
        put(m, note(Voice::Brass, 64, 0.25), at, 0.45f);
    }
    room(m, 0.3f);
    return m;
}

}  // namespace soundgen::sfx
