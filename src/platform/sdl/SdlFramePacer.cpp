#include "platform/sdl/SdlFramePacer.h"

#include <SDL.h>

namespace {
// SDL_Delay overshoots by up to a millisecond or two; the rest is spun.
constexpr std::uint64_t SPIN_MS = 2;
// Further behind than this, the missed frames are dropped rather than rushed.
constexpr std::uint64_t STALL_FRAMES = 3;
}  // namespace

SdlFramePacer::SdlFramePacer()
    : SdlFramePacer(Clock{[] { return static_cast<std::uint64_t>(SDL_GetPerformanceCounter()); },
                          [](std::uint32_t ms) { SDL_Delay(ms); },
                          static_cast<std::uint64_t>(SDL_GetPerformanceFrequency())}) {}

SdlFramePacer::SdlFramePacer(Clock c)
    : clock(std::move(c)), step(clock.frequency / RATE), remainder(clock.frequency % RATE) {}

void SdlFramePacer::advance() {
    deadline += step;
    carried += remainder;
    if (carried >= RATE) {
        carried -= RATE;
        deadline += 1;
    }
}

void SdlFramePacer::wait() {
    std::uint64_t now = clock.now();
    if (!started) {
        // The first frame has no predecessor to be spaced from.
        started = true;
        deadline = now;
        advance();
        return;
    }
    const std::uint64_t spinTicks = clock.frequency * SPIN_MS / 1000;
    while (now < deadline) {
        std::uint64_t left = deadline - now;
        if (left > spinTicks) clock.sleepMs(static_cast<std::uint32_t>((left - spinTicks) * 1000 / clock.frequency));
        now = clock.now();
    }
    if (now - deadline > STALL_FRAMES * step) {
        deadline = now;
        carried = 0;
    }
    advance();
}
