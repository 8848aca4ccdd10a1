#pragma once
#include <vector>

#include "base/Singleton.h"
#include "platform/Keys.h"

// The left mouse button as a per-frame state with press and release edges:
// 0 up, 1 pressed this frame, n > 1 held for n frames, -1 released this frame.
// Also the keys pressed since the last frame and whether the window lost its
// focus. Sampled once per frame so every part of a frame sees the same state.
class Input : public Singleton<Input> {
    friend class Singleton<Input>;

public:
    void update();
    int getLeft() const { return left; }
    // The pointer is not stored: each call asks the platform.
    double getMouseX() const;
    double getMouseY() const;
    // Keys pressed since the last frame, in the order they were pressed.
    const std::vector<Key>& keysPressed() const { return keys; }
    bool wasPressed(Key key) const;
    // The window lost its focus or was minimised since the last frame.
    bool lostFocus() const { return focusLost; }
    // A release this frame that something above the scenes has answered (the
    // speaker button): the scene sees the button up instead.
    void takeRelease() {
        if (left == -1) left = 0;
    }
    // Tests put the button back to "up" and forget keys.
    void reset() {
        left = 0;
        keys.clear();
        focusLost = false;
    }

private:
    Input() = default;
    int left = 0;
    std::vector<Key> keys;
    bool focusLost = false;
};
