// The frame pacer on a simulated clock: the schedule is checked exactly, with no
// real waiting.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/SdlFramePacer.h"

namespace {

// Time advances only when the pacer reads it (a little per read, as spinning costs
// time), sleeps (a millisecond longer than asked, as SDL_Delay does) or the frame works.
struct FakeClock {
    std::uint64_t frequency;
    std::uint64_t t = 1000;
    std::uint64_t perRead = 1;

    SdlFramePacer pacer() {
        return SdlFramePacer(SdlFramePacer::Clock{[this] { return t += perRead; },
                                                  [this](std::uint32_t ms) { t += (ms + 1) * frequency / 1000; },
                                                  frequency});
    }
};

TEST(SdlFramePacer, HoldsSixtyPerSecondWithoutDriftOverAMinute) {
    struct Case {
        std::uint64_t frequency;  // SDL's counter runs at 1e9 on Linux; others must work too
        std::uint64_t workTicks;  // time each frame spends drawing
    };
    const Case cases[] = {{1'000'000'000, 5'000'000}, {1'000'000, 0}, {3'579'545, 12'000}, {10'000'000, 150'000}};
    for (const Case& c : cases) {
        FakeClock clock{c.frequency};
        clock.perRead = c.frequency / 100'000;  // 10 microseconds
        SdlFramePacer pacer = clock.pacer();
        pacer.wait();
        const std::uint64_t start = clock.t;
        const int frames = 60 * 60;
        for (int k = 1; k <= frames; ++k) {
            clock.t += c.workTicks;
            pacer.wait();
            // Frame k is shown no earlier than k/60 s after the first, and hardly later.
            std::uint64_t due = static_cast<std::uint64_t>(k) * c.frequency / 60;
            std::uint64_t at = clock.t - start;
            ASSERT_GE(at + clock.perRead, due) << "frequency " << c.frequency << " frame " << k;
            ASSERT_LE(at, due + 2 * clock.perRead) << "frequency " << c.frequency << " frame " << k;
        }
    }
}

TEST(SdlFramePacer, AfterAStallFramesAreNotRushed) {
    const std::uint64_t freq = 1'000'000;
    FakeClock clock{freq};
    SdlFramePacer pacer = clock.pacer();
    for (int k = 0; k < 100; ++k) pacer.wait();
    clock.t += freq;  // one second lost (a dragged window, a swapped-out process)
    pacer.wait();
    std::uint64_t previous = clock.t;
    for (int k = 0; k < 120; ++k) {
        pacer.wait();
        EXPECT_GE(clock.t - previous, freq / 60) << "frame " << k << " after the stall";
        previous = clock.t;
    }
}

}  // namespace
