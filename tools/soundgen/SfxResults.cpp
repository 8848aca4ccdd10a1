// Result-screen sounds: a fanfare on bells, a gentle sigh, coin-like ticks.
#include "Sfx.h"
#include "SfxKit.h"

namespace soundgen::sfx {

Mono winJingle() {
    // Up the major chord, then the whole chord ringing with sleigh bells.
    Mono m;
    constexpr int kRise[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i) {
        put(m, note(Voice::Bell, kRise[i], 0.2), 0.15 * i, 0.7f);
        put(m, note(Voice::Pluck, kRise[i] - 12, 0.2), 0.15 * i, 0.8f);
    }
    for (int tone : {84, 88, 91, 96}) put(m, note(Voice::Bell, tone, 1.2), 0.75, 0.45f);
    for (int tone : {72, 76, 79}) put(m, note(Voice::Pad, tone, 1.2), 0.75, 0.5f);
    put(m, note(Voice::Bass, 48, 1.0), 0.75, 0.6f);
    put(m, renderDrum(Drum::SleighBells, 1.0f, 81), 0.75, 0.5f);
    put(m, renderDrum(Drum::SleighBells, 1.0f, 82), 1.05, 0.4f);
    put(m, renderDrum(Drum::Triangle, 1.0f, 83), 0.75, 0.5f);
    room(m, 0.45f);
    return m;
}

Mono loseJingle() {
    // A music box winding down over a minor chord that turns major at the end:
    // a sigh, not a scolding.
    Mono m;
    run(m, Voice::MusicBox, {79, 77, 76, 74}, 0.0, 0.35, 0.3, 0.8f);
    put(m, note(Voice::MusicBox, 72, 1.0), 1.5, 0.8f);
    for (int tone : {65, 68, 72}) put(m, note(Voice::Pad, tone, 1.3), 0.0, 0.5f);
    for (int tone : {60, 64, 67}) put(m, note(Voice::Pad, tone, 1.0), 1.4, 0.5f);
    room(m, 0.4f);
    return m;
}

Mono candyTick() {
    // One small coin ping, short enough to repeat quickly.
    return layered(glide(2637, 2637, 0.08, 0.025), glide(5274, 5274, 0.05, 0.015), 0.0, 0.3f);
}

Mono levelUp() {
    Mono m;
    run(m, Voice::Bell, {84, 88, 91, 96}, 0.0, 0.07, 0.15, 0.7f);
    put(m, note(Voice::Glock, 100, 0.3), 0.28, 0.5f);
    put(m, noise(91, Biquad::highPass(8000), 0.01, 0.15, 0.5), 0.25, 0.15f);
    room(m, 0.35f);
    return m;
}

Mono achievementWon() {
    // A badge pinned on: two quick bell steps up a fourth, then a bright
    // fifth ringing over a soft pad, short enough not to cover the battle.
    Mono m;
    put(m, note(Voice::Bell, 86, 0.12), 0.0, 0.6f);
    put(m, note(Voice::Bell, 91, 0.12), 0.09, 0.65f);
    for (int tone : {91, 98}) put(m, note(Voice::Glock, tone, 0.6), 0.2, 0.45f);
    for (int tone : {67, 74, 79}) put(m, note(Voice::Pad, tone, 0.6), 0.2, 0.3f);
    put(m, renderDrum(Drum::Triangle, 1.0f, 84), 0.2, 0.4f);
    room(m, 0.35f);
    return m;
}

}  // namespace soundgen::sfx
