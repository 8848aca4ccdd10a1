/*
 * Records which effect each voice took and when, and picks the voice for the next. choose frees
 * finished voices before take counts them.
 */
#include "platform/VoiceBound.h"

#include <algorithm>

VoiceBound::VoiceBound(int voices, int perEffect)
    : effectOf(static_cast<std::size_t>(std::max(voices, 1)), -1), startedAt(effectOf.size(), 0),
      perEffect(std::max(perEffect, 1)) {}

int VoiceBound::sounding(int effect) const {
    return static_cast<int>(std::count(effectOf.begin(), effectOf.end(), effect));
}

int VoiceBound::take(int effect) {
    const auto oldestOf = [&](auto&& eligible) {
        int best = -1;
        for (int v = 0; v < voices(); ++v)
            if (eligible(v) && (best < 0 || startedAt[v] < startedAt[best])) best = v;
        return best;
    };
    int voice = -1;
    // With perEffect 2, a third start replaces the older of the two, even when other voices are
    // free.
    if (sounding(effect) >= perEffect) voice = oldestOf([&](int v) { return effectOf[v] == effect; });
    if (voice < 0) voice = oldestOf([&](int v) { return effectOf[v] < 0; });
    // Finds one every time, as the constructor keeps at least one voice.
    if (voice < 0) voice = oldestOf([](int) { return true; });
    effectOf[voice] = effect;
    startedAt[voice] = ++starts;
    return voice;
}
