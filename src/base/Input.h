#pragma once
#include "base/Singleton.h"

// The left mouse button as a per-frame state with press and release edges:
// 0 up, 1 pressed this frame, n > 1 held for n frames, -1 released this frame.
// Sampled once per frame so every part of a frame sees the same state.
class Input : public Singleton<Input> {
    friend class Singleton<Input>;

public:
    void update();
    int getLeft() const { return left; }
    // The pointer is not stored: each call asks the platform.
    double getMouseX() const;
    double getMouseY() const;
    // Tests put the button back to "up".
    void reset() { left = 0; }

private:
    Input() = default;
    int left = 0;
};
