#pragma once

// Keys the game listens to, as the platform reports them. A backend maps its
// own key codes to these and drops every other key.
enum Key : int {
    KEY_SPACE,
    KEY_ESCAPE,
    KEY_TAB,
    KEY_P,
    KEY_1,
    KEY_2,
    KEY_3,
    KEY_4,
    KEY_5,
    KEY_6,
    KEY_Q,
    KEY_W,
    KEY_E,
    KEY_R,
    KEY_T,
    KEY_Y,
    KEY_M,  // mutes and unmutes the sound

    // A game pad's buttons, in a range of their own above every keyboard key, so a
    // pad reaches the game as keys do. The stick's directions come as the d-pad's.
    KEY_PAD_FIRST = 512,
    KEY_PAD_A = KEY_PAD_FIRST,  // the bottom face button: confirm
    KEY_PAD_B,                  // the right face button: back
    KEY_PAD_X,                  // the left face button
    KEY_PAD_Y,                  // the top face button
    KEY_PAD_BACK,
    KEY_PAD_START,
    KEY_PAD_LEFT_SHOULDER,
    KEY_PAD_RIGHT_SHOULDER,
    KEY_PAD_LEFT_TRIGGER,
    KEY_PAD_RIGHT_TRIGGER,
    KEY_PAD_UP,
    KEY_PAD_DOWN,
    KEY_PAD_LEFT,
    KEY_PAD_RIGHT,
    KEY_PAD_END,  // one past the last pad button
};

constexpr bool isPadKey(Key key) { return key >= KEY_PAD_FIRST && key < KEY_PAD_END; }
