#pragma once
#include <vector>

// How many effects sound at once. In a swarm the same shot, hit or defeat is
// asked for many times a second; started on every free voice they blur into
// one wash in which no single one is heard. A group of voices takes a new
// effect on a free voice; when that effect already sounds on `perEffect`
// voices, on the oldest of those instead; when every voice is busy, on the
// oldest of all: the newest always wins, and never more than `perEffect` of
// one effect nor more voices than the group has are heard.
class VoiceBound {
public:
    VoiceBound(int voices, int perEffect);

    // The voice (0 .. voices - 1) the effect starts on; `sounding(v)` says
    // whether voice v is still heard.
    template <typename Sounding>
    int choose(int effect, Sounding sounding) {
        for (int v = 0; v < voices(); ++v)
            if (effectOf[v] >= 0 && !sounding(v)) effectOf[v] = -1;
        return take(effect);
    }
    int voices() const { return static_cast<int>(effectOf.size()); }
    // How many voices the effect sounds on now, as last told.
    int sounding(int effect) const;

private:
    int take(int effect);

    std::vector<int> effectOf;                  // -1: free
    std::vector<unsigned long long> startedAt;  // the start's number, for "oldest"
    unsigned long long starts = 0;
    int perEffect;
};
