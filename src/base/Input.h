#pragma once
#include <string>
#include <vector>

#include "base/Actions.h"
#include "base/KeyBindings.h"
#include "base/PadFocus.h"
#include "base/Singleton.h"
#include "platform/Keys.h"

// The left mouse button as a per-frame state with press and release edges:
// 0 up, 1 pressed this frame, n > 1 held for n frames, -1 released this frame.
// Also the keys pressed since the last frame, the actions they stand for, and
// whether the window lost its focus. Sampled once per frame so every part of a
// frame sees the same state. Scenes ask for actions, never for keys, so a key
// the player rebinds works everywhere.
class Input : public Singleton<Input> {
    friend class Singleton<Input>;

public:
    void update();
    int getLeft() const { return left; }
    // The left button released this frame on a press that may click: one that
    // began on the page now shown, not in its first frames (a double click on a
    // page's button must not click what the next page has in its place).
    bool clickReleased() const { return left == -1 && pressMayClick; }
    // A page or scene came in place of another: presses still held, and those
    // of the next few frames, click nothing on it; the pad's and Enter's
    // presses likewise. The release of this frame stays its click.
    void pageChanged();
    static constexpr int CLICK_GUARD_FRAMES = 8;  // about 130 ms
    // Tests that click frame by frame turn the guard off (0 frames) or on.
    void setClickGuard(int frames) { guardFrames = framesSincePageChange = frames; }
    // The pointer is not stored: each call asks the platform.
    double getMouseX() const;
    double getMouseY() const;
    // Keys pressed since the last frame, in the order they were pressed (the
    // controls page reads the key to bind).
    const std::vector<Key>& keysPressed() const { return keys; }
    bool wasPressed(Key key) const;
    // The actions of this frame's keys, in the order of the keys.
    const std::vector<Action>& actions() const { return acted; }
    bool pressed(Action action) const;
    // From a pad press (or an arrow key or Enter) until the mouse moves: the focus
    // on a page's buttons is shown and the pointer's place means nothing.
    bool padInUse() const { return padUsed; }
    // A pad's button was the last thing pressed, with the mouse still since: the
    // hints name the pad's buttons instead of the keys.
    bool padPlays() const { return padLast; }
    // Which button the pad (or the arrows) is on; layers offer it their buttons
    // as they read clicks.
    PadFocus& padFocus() { return focus; }
    const PadFocus& padFocus() const { return focus; }
    // The window lost its focus or was minimised since the last frame.
    bool lostFocus() const { return focusLost; }
    // A release this frame that something above the scenes has answered (the
    // speaker button): the scene sees the button up instead.
    void takeRelease() {
        if (left == -1) left = 0;
    }
    bool inClickGuard() const { return framesSincePageChange < guardFrames; }
    // An action answered above the scenes (or a key taken by the controls
    // page): the scenes do not see it this frame.
    void takeAction(Action action);
    void takeActions() { acted.clear(); }

    KeyBindings& bindings() { return bound; }
    const KeyBindings& bindings() const { return bound; }
    // The actions a key stands for besides its binding: P and Esc pause too (while
    // they are bound to nothing), the arrows, Enter and Esc move through menus; a
    // pad's buttons have their fixed actions (PadActions.h).
    void actionsOfKey(Key key, std::vector<Action>& out) const;
    // Every key that gives action now, as the player's layout names them: "Space / P / Esc".
    std::string keysLabel(Action action) const;

    // Tests put the button back to "up", forget keys and restore the default keys.
    void reset() {
        left = 0;
        keys.clear();
        acted.clear();
        focusLost = false;
        bound.restoreDefaults();
        padUsed = false;
        padLast = false;
        lastX = lastY = 0;
        focus.reset();
        framesSincePageChange = guardFrames;
        pressMayClick = true;
    }

private:
    Input() = default;
    void followFocus();
    int left = 0;
    std::vector<Key> keys;
    std::vector<Action> acted;
    bool focusLost = false;
    KeyBindings bound;
    bool padUsed = false;
    bool padLast = false;
    int lastX = 0, lastY = 0;  // the pointer at the last update
    PadFocus focus;
    int guardFrames = CLICK_GUARD_FRAMES;
    int framesSincePageChange = CLICK_GUARD_FRAMES;
    bool pressMayClick = true;
};
