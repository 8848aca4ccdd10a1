// Menu sounds: light ticks and chimes, the same bells as the title music.
#include "Sfx.h"
#include "SfxKit.h"

namespace soundgen::sfx {

Mono uiHover() {
    // A tiny tick, heard often, so short and soft.
    return layered(glide(2600, 2400, 0.035, 0.008), noise(11, Biquad::highPass(5000), 0.0005, 0.004, 0.02), 0.0, 0.3f);
}

Mono uiClick() {
    // A little upward pop with a bell on top.
    Mono m = glide(600, 1100, 0.06, 0.03);
    put(m, note(Voice::Glock, 88, 0.05), 0.01, 0.35f);
    cut(m, 0.3, 0.15);
    return m;
}

Mono candySpent() {
    // The coin figure: a short low note, then the fourth above ringing out.
    Mono m = note(Voice::Glock, 83, 0.06);
    m.resize(samples(0.45));
    put(m, note(Voice::Glock, 88, 0.3), 0.07);
    put(m, note(Voice::MusicBox, 100, 0.2), 0.07, 0.2f);
    cut(m, 0.8, 0.4);
    room(m, 0.3f);
    return m;
}

Mono purchaseRefused() {
    // "Boo-boop": two soft square notes stepping down.
    return layered(glide(330, 320, 0.09, 0.2, Wave::Square), glide(262, 250, 0.16, 0.2, Wave::Square), 0.11, 0.8f);
}

Mono difficultyChosen() {
    // A rising major triad on bells, capped by a glockenspiel.
    Mono m;
    run(m, Voice::Bell, {84, 88, 91}, 0.0, 0.06, 0.2, 1.0f);
    put(m, note(Voice::Glock, 96, 0.2), 0.18, 0.4f);
    m.resize(samples(1.2));
    room(m, 0.35f);
    return m;
}

Mono stageChosen() {
    // Wind rising into a glittering run, under the white fade.
    Mono m = whoosh(21, 400, 6000, 0.9);
    for (float& v : m) v *= 0.5f;
    run(m, Voice::Glock, {79, 84, 88, 91, 96, 100}, 0.3, 0.03, 0.1, 0.5f);
    for (int tone : {72, 76, 79}) put(m, note(Voice::Pad, tone, 0.6), 0.2, 0.5f);
    room(m, 0.5f);
    return m;
}

}  // namespace soundgen::sfx
