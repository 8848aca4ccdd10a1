// The second chapter's foes, each with a sound that says what it just did, and
// its bosses, each walking in to a call of its own.
#include "Sfx.h"
#include "SfxKit.h"

namespace soundgen::sfx {

namespace {
// The drum roll under every boss's call, growing.
void bossRoll(Mono& m, Drum drum, int seed, int beats) {
    for (int i = 0; i < beats; ++i) put(m, renderDrum(drum, 1.0f, seed + i), 0.07 * i, 0.3f + 0.06f * i);
}
}  // namespace

Mono foeMend() {
    // A soft rising shimmer: an enemy somewhere got its breath back.
    Mono m = note(Voice::Pad, 67, 0.25, 0.6f);
    run(m, Voice::MusicBox, {79, 83, 86}, 0.02, 0.06, 0.15, 0.5f);
    cut(m, 0.6, 0.25);
    room(m, 0.3f);
    return m;
}

Mono foeSplit() {
    // A wet pop and two small voices going apart.
    Mono m = noise(71, Biquad::bandPass(900, 1.2), 0.001, 0.03, 0.1);
    put(m, glide(600, 900, 0.12, 0.05, Wave::Triangle), 0.04, 0.6f);
    put(m, glide(600, 420, 0.12, 0.05, Wave::Triangle), 0.04, 0.6f);
    return m;
}

Mono foeShieldBlock() {
    // A short metal clank.
    Mono m = note(Voice::Bell, 76, 0.03, 0.5f);
    put(m, noise(72, Biquad::bandPass(3200, 2.0), 0.0005, 0.012, 0.05), 0.0, 0.7f);
    cut(m, 0.2, 0.1);
    return m;
}

Mono foeShieldBreak() {
    // A crack, the shield's pieces clattering down.
    Mono m = noise(73, Biquad::highPass(1500), 0.0005, 0.06, 0.25);
    put(m, glide(900, 200, 0.2, 0.08, Wave::Square), 0.0, 0.35f);
    for (int i = 0; i < 4; ++i) put(m, note(Voice::Glock, 96 - 3 * i, 0.03, 0.4f), 0.08 + 0.06 * i);
    cut(m, 0.6, 0.3);
    return m;
}

Mono foeSwoop() {
    // Wings passing overhead and a little dive.
    Mono m = whoosh(74, 600, 2400, 0.25);
    put(m, glide(1400, 700, 0.15, 0.06, Wave::Triangle), 0.1, 0.4f);
    return m;
}

Mono foeCall() {
    // Two hoots from a caller, answered from nowhere.
    Mono m = note(Voice::Flute, 69, 0.12);
    put(m, note(Voice::Flute, 64, 0.18), 0.16);
    put(m, note(Voice::Chip, 76, 0.06, 0.5f), 0.38);
    room(m, 0.3f);
    return m;
}

Mono foeRush() {
    // A quick run-up and one heavy blow.
    Mono m = whoosh(75, 300, 1800, 0.18);
    put(m, renderDrum(Drum::Kick, 1.0f, 76), 0.16, 0.9f);
    put(m, noise(77, Biquad::lowPass(1800), 0.001, 0.05, 0.15), 0.16, 0.5f);
    return m;
}

Mono bossSleetmaw() {
    // A cold wind, glassy bells falling and a low growl.
    Mono m = whoosh(81, 2000, 500, 0.8);
    bossRoll(m, Drum::Timpani, 82, 6);
    run(m, Voice::Glock, {96, 91, 88, 84}, 0.3, 0.08, 0.2, 0.6f);
    put(m, glide(110, 70, 0.8, 0.4, Wave::Square), 0.7, 0.35f);
    put(m, note(Voice::Brass, 50, 0.6), 0.8, 0.7f);
    room(m, 0.45f);
    return m;
}

Mono bossBramble() {
    // Creaking wood, toms and a deep horn in two steps.
    Mono m = glide(140, 90, 0.5, 0.3, Wave::Triangle);
    bossRoll(m, Drum::Tom, 83, 8);
    put(m, note(Voice::Brass, 45, 0.3), 0.6, 0.8f);
    put(m, note(Voice::Brass, 52, 0.6), 0.95, 0.8f);
    put(m, renderDrum(Drum::Cymbal, 1.0f, 84), 0.95, 0.3f);
    room(m, 0.35f);
    return m;
}

Mono bossGloamwick() {
    // An eerie chord swelling, a flicker, and a bell tolling twice.
    Mono m = note(Voice::Pad, 58, 0.9, 0.8f);
    put(m, note(Voice::Pad, 61, 0.9, 0.6f), 0.1);
    put(m, note(Voice::Pad, 65, 0.9, 0.5f), 0.2);
    put(m, noise(85, Biquad::bandPass(5000, 3.0), 0.01, 0.1, 0.4), 0.3, 0.3f);
    put(m, note(Voice::Bell, 58, 0.5), 0.7, 0.8f);
    put(m, note(Voice::Bell, 58, 0.5), 1.1, 0.6f);
    cut(m, 2.4, 0.6);
    room(m, 0.5f);
    return m;
}

Mono bossPhase() {
    // A heartbeat and a horn stab a tone higher: the boss has more to give.
    Mono m;
    for (double at : {0.0, 0.22}) put(m, renderDrum(Drum::Timpani, 1.0f, 86), at, 0.8f);
    put(m, note(Voice::Brass, 62, 0.3), 0.45, 0.8f);
    put(m, note(Voice::Brass, 69, 0.3), 0.45, 0.5f);
    room(m, 0.3f);
    return m;
}

}  // namespace soundgen::sfx
