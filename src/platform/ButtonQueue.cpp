#include "platform/ButtonQueue.h"

void ButtonQueue::push(int mask, int x, int y) {
    if (states.size() >= LIMIT) states.pop_back();
    states.push_back({mask, x, y});
}

bool ButtonQueue::next(State& out) {
    while (!states.empty() && states.front().mask == handed.mask) states.pop_front();
    if (states.empty()) {
        releasedLast = false;
        return false;
    }
    // A press right after a released one waits a frame: a press seen on the
    // frame after a release would count up from -1 and show no edge.
    if (releasedLast && (states.front().mask & 1)) {
        releasedLast = false;
        out = handed;
        return true;
    }
    const State state = states.front();
    states.pop_front();
    releasedLast = (handed.mask & 1) && !(state.mask & 1);
    handed = state;
    out = state;
    return true;
}

void ButtonQueue::reset(int mask) {
    states.clear();
    handed = State{mask, 0, 0};
    releasedLast = false;
}
