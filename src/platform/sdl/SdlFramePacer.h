#pragma once
#include <cstdint>
#include <functional>

// Holds a loop at 60 frames per second on a high-resolution counter. Deadlines
// are absolute and advance by exactly freq/60 (the remainder carried), so the
// rate neither drifts nor exceeds 60; after a long stall the schedule restarts
// from now instead of rushing frames to catch up. The wait is slept, not spun,
// except for a margin learnt from how late the sleeps come back.
class SdlFramePacer {
public:
    struct Clock {
        std::function<std::uint64_t()> now;          // counter ticks
        std::function<void(std::uint32_t)> sleepUs;  // microseconds; may sleep longer, never shorter
        std::uint64_t frequency;                     // ticks per second
    };

    static constexpr int RATE = 60;

    SdlFramePacer();  // SDL's performance counter and the system's sleep
    explicit SdlFramePacer(Clock clock);

    // Returns once the current frame's deadline has passed, then schedules the next.
    // Not `onTime`: a frame nobody sees may come back a little late, never spinning.
    void wait(bool onTime = true);
    // For a loop the caller does not own (the browser calls it once per display refresh,
    // at the display's rate): true when a frame is due, up to a quarter of a frame early,
    // and the schedule moves on as wait()'s does; false means skip this call. So the game
    // runs 60 frames a second on a 60, 120 or 144 Hz display alike.
    bool due();

private:
    void advance();

    Clock clock;
    std::uint64_t step;       // whole ticks per frame
    std::uint64_t remainder;  // ticks per second left over by RATE * step
    std::uint64_t carried = 0;
    std::uint64_t deadline = 0;
    std::uint64_t margin;  // ticks left to spin: a little more than sleeps overshoot
    bool started = false;
};
