#include "platform/sdl/SdlFramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// A sleep may come back late (a millisecond or two under load, a tenth of one when
// idle); the pacer spins the last stretch, as long as the latest sleeps overshot and
// half again, never less than MIN_MARGIN_US nor more than START_MARGIN_US.
constexpr std::uint64_t START_MARGIN_US = 2000;
constexpr std::uint64_t MIN_MARGIN_US = 50;
// Further behind than this, the missed frames are dropped rather than rushed.
constexpr std::uint64_t STALL_FRAMES = 3;
}  // namespace

SdlFramePacer::SdlFramePacer()
    : SdlFramePacer(Clock{[] { return static_cast<std::uint64_t>(SDL_GetPerformanceCounter()); },
                          [](std::uint32_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); },
                          static_cast<std::uint64_t>(SDL_GetPerformanceFrequency())}) {}

SdlFramePacer::SdlFramePacer(Clock c)
    : clock(std::move(c)), step(clock.frequency / RATE), remainder(clock.frequency % RATE),
      margin(clock.frequency * START_MARGIN_US / 1'000'000) {}

void SdlFramePacer::advance() {
    deadline += step;
    carried += remainder;
    if (carried >= RATE) {
        carried -= RATE;
        deadline += 1;
    }
}

void SdlFramePacer::wait(bool onTime) {
    std::uint64_t now = clock.now();
    if (!started) {
        // The first frame has no predecessor to be spaced from.
        started = true;
        deadline = now;
        advance();
        return;
    }
    const std::uint64_t minMargin = clock.frequency * MIN_MARGIN_US / 1'000'000;
    const std::uint64_t maxMargin = clock.frequency * START_MARGIN_US / 1'000'000;
    while (now < deadline) {
        const std::uint64_t left = deadline - now;
        const std::uint64_t spin = onTime ? margin : 0;
        const std::uint64_t us = left > spin ? ((left - spin) * 1'000'000 + clock.frequency - 1) / clock.frequency : 0;
        if (us == 0) {
            now = clock.now();  // the last stretch: spun
            continue;
        }
        const std::uint64_t asked = us * clock.frequency / 1'000'000;
        clock.sleepUs(static_cast<std::uint32_t>(us));
        const std::uint64_t woke = clock.now();
        const std::uint64_t late = woke - now > asked ? woke - now - asked : 0;
        // Up at once after a late sleep; down slowly after punctual ones.
        if (onTime) margin = std::clamp(std::max(late + late / 2, margin - margin / 16), minMargin, maxMargin);
        now = woke;
    }
    if (now - deadline > STALL_FRAMES * step) {
        deadline = now;
        carried = 0;
    }
    advance();
}

bool SdlFramePacer::due() {
    const std::uint64_t now = clock.now();
    if (!started) {
        started = true;
        deadline = now;
        advance();
        return true;
    }
    if (now + step / 4 < deadline) return false;
    if (now > deadline && now - deadline > STALL_FRAMES * step) {
        deadline = now;
        carried = 0;
    }
    advance();
    return true;
}
