#pragma once
#include <vector>

#include "base/Actions.h"
#include "base/PadFocus.h"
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
    // A pad button with this action was pressed since the last frame (PadActions.h).
    bool padPressed(Action action) const;
    // From a pad press until the mouse moves: the pad's focus is shown and the
    // pointer's place means nothing.
    bool padInUse() const { return padUsed; }
    // Which button the pad is on; layers offer it their buttons as they read clicks.
    PadFocus& padFocus() { return focus; }
    const PadFocus& padFocus() const { return focus; }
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
        padUsed = false;
        lastX = lastY = 0;
        focus.reset();
    }

private:
    Input() = default;
    void notePad();
    int left = 0;
    std::vector<Key> keys;
    bool focusLost = false;
    bool padUsed = false;
    int lastX = 0, lastY = 0;  // the pointer at the last update
    PadFocus focus;
};
