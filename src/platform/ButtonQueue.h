#pragma once
#include <deque>

// The mouse buttons between two frames, as the events left them, in order. A
// frame samples once; each sample takes the oldest state not yet seen, so a
// press and release that both arrive within one frame show as pressed on that
// frame and released on the next, and several clicks within one frame each get
// frames of their own. A long press reads as before.
class ButtonQueue {
public:
    struct State {
        int mask = 0;  // bit 1 left, 2 right, 4 middle
        int x = 0, y = 0;
    };
    // An event set the buttons to `mask` with the pointer at (x, y).
    void push(int mask, int x, int y);
    // The state for the next frame, true when it came from the queue. False
    // when every event has been seen: the live state holds.
    bool next(State& out);
    // Forgets every waiting state: the buttons now read `mask`.
    void reset(int mask);

    // A click takes three frames to read (press, release, the frame between), so
    // clicks faster than 20 a second wait here: this holds a burst of 2,048 of them,
    // at 100 a second for half a minute, before the newest states merge.
    static constexpr std::size_t LIMIT = 4096;

private:
    std::deque<State> states;
    State handed;               // the state the last sample saw
    bool releasedLast = false;  // that sample released the left button
};
