// The frame pacer on a simulated clock: the schedule is checked exactly, with no
// real waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/sdl/SdlFramePacer.h"

namespace {

// Time advances only when the pacer reads it (a little per read, as spinning costs
// time), sleeps (`lateUs` longer than asked, a millisecond by default as under load)
// or the frame works.
struct FakeClock {
    std::uint64_t frequency;
    std::uint64_t t = 1000;
    std::uint64_t perRead = 1;
    std::uint64_t lateUs = 1000;
    std::uint64_t reads = 0;

    SdlFramePacer pacer() {
        return SdlFramePacer(
            SdlFramePacer::Clock{[this] {
                                     ++reads;
                                     return t += perRead;
                                 },
                                 [this](std::uint32_t us) { t += (us + lateUs) * frequency / 1'000'000; }, frequency});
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

// Spinning costs a core for as long as it lasts: once the sleeps prove punctual the
// pacer spins only a sliver of each frame, and frames stay on time.
TEST(SdlFramePacer, SleepsAllButTheLastSliverWhenSleepsArePunctual) {
    struct Case {
        std::uint64_t lateUs;
        std::uint64_t spinUsAtMost;  // per frame, once settled
    };
    const Case cases[] = {{0, 80}, {60, 160}, {1000, 1600}};
    const std::uint64_t freq = 1'000'000'000;
    for (const Case& c : cases) {
        FakeClock clock{freq};
        clock.perRead = freq / 1'000'000;  // a microsecond per read while spinning
        clock.lateUs = c.lateUs;
        SdlFramePacer pacer = clock.pacer();
        pacer.wait();
        const std::uint64_t start = clock.t;
        for (int k = 1; k <= 600; ++k) {
            const std::uint64_t readsBefore = clock.reads;
            clock.t += freq / 200;  // 5 ms of drawing
            pacer.wait();
            const std::uint64_t due = static_cast<std::uint64_t>(k) * freq / 60;
            ASSERT_GE(clock.t - start + clock.perRead, due) << "late " << c.lateUs << " frame " << k;
            ASSERT_LE(clock.t - start, due + 2 * clock.perRead) << "late " << c.lateUs << " frame " << k;
            // Each read while spinning is a microsecond of a busy core.
            if (k > 120) {
                EXPECT_LE(clock.reads - readsBefore, c.spinUsAtMost) << "late " << c.lateUs << " frame " << k;
            }
        }
    }
}

// A frame nobody sees (the window hidden) is slept to its deadline, never spun: it
// may come back as late as the sleep does, and the rate holds.
TEST(SdlFramePacer, UnseenFramesAreSleptNotSpun) {
    const std::uint64_t freq = 1'000'000'000;
    FakeClock clock{freq};
    clock.perRead = freq / 1'000'000;
    clock.lateUs = 300;
    SdlFramePacer pacer = clock.pacer();
    pacer.wait(false);
    const std::uint64_t start = clock.t;
    for (int k = 1; k <= 600; ++k) {
        const std::uint64_t readsBefore = clock.reads;
        clock.t += freq / 1000;  // 1 ms of work
        pacer.wait(false);
        const std::uint64_t due = static_cast<std::uint64_t>(k) * freq / 60;
        ASSERT_GE(clock.t - start + clock.perRead, due) << "frame " << k;
        ASSERT_LE(clock.t - start, due + (clock.lateUs + 2) * freq / 1'000'000) << "frame " << k;
        EXPECT_LE(clock.reads - readsBefore, 3u) << "frame " << k;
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

// A loop the browser drives calls due() once per display refresh: the game gets 60
// frames a second whatever the display's rate (a little off 60 as real ones are), the
// frames evenly spread, and after a stall it neither rushes nor stops.
TEST(SdlFramePacer, DueGivesSixtyPerSecondAtAnyRefreshRate) {
    const std::uint64_t freq = 1'000'000;
    for (const double hz : {60.0, 59.94, 60.05, 75.0, 120.0, 144.0, 240.0}) {
        FakeClock clock{freq};
        clock.perRead = 0;
        SdlFramePacer pacer = clock.pacer();
        const std::uint64_t start = clock.t;
        int frames = 0;
        std::uint64_t last = 0, longestGap = 0;
        for (int refresh = 0; refresh < static_cast<int>(hz * 60); ++refresh) {
            clock.t = start + static_cast<std::uint64_t>(refresh * (freq / hz));
            if (!pacer.due()) continue;
            if (frames > 0) longestGap = std::max(longestGap, clock.t - last);
            last = clock.t;
            ++frames;
        }
        EXPECT_NEAR(frames, 60 * 60, 60 * 60 * 0.002 + 1) << hz << " Hz";
        // No frame waits much more than a refresh beyond its turn.
        EXPECT_LE(longestGap, freq / 60 + static_cast<std::uint64_t>(freq / hz) + 1) << hz << " Hz";
    }
    FakeClock clock{freq};
    SdlFramePacer pacer = clock.pacer();
    for (int k = 0; k < 10; ++k, clock.t += freq / 60) pacer.due();
    clock.t += freq;  // a tab in the background gets no refreshes for a second
    int after = 0;
    for (int k = 0; k < 60; ++k, clock.t += freq / 60) after += pacer.due() ? 1 : 0;
    EXPECT_NEAR(after, 60, 1);
}

}  // namespace
