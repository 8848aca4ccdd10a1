#pragma once

// Keys as the platform reports them. A keyboard key is its place on the keyboard:
// its USB HID usage number (SDL's scancodes are those numbers), so a binding
// follows the key's place whatever the layout prints on it. The names below are
// the keys the game's defaults and menus use; any other key below KEY_PAD_FIRST
// is a key too.
enum Key : int {
    KEY_NONE = 0,  // no key: an action left unbound
    KEY_A = 4,
    KEY_D = 7,
    KEY_E = 8,
    KEY_F = 9,
    KEY_G = 10,
    KEY_H = 11,
    KEY_I = 12,
    KEY_M = 16,  // mutes and unmutes the sound
    KEY_N = 17,
    KEY_O = 18,
    KEY_P = 19,
    KEY_Q = 20,
    KEY_R = 21,
    KEY_S = 22,
    KEY_T = 23,
    KEY_U = 24,
    KEY_W = 26,
    KEY_Y = 28,
    KEY_Z = 29,
    KEY_1 = 30,
    KEY_2 = 31,
    KEY_3 = 32,
    KEY_4 = 33,
    KEY_5 = 34,
    KEY_6 = 35,
    KEY_7 = 36,
    KEY_8 = 37,
    KEY_9 = 38,
    KEY_0 = 39,
    KEY_RETURN = 40,
    KEY_ESCAPE = 41,
    KEY_BACKSPACE = 42,
    KEY_TAB = 43,
    KEY_SPACE = 44,
    KEY_F1 = 58,
    KEY_F11 = 68,
    KEY_F12 = 69,
    KEY_RIGHT = 79,
    KEY_LEFT = 80,
    KEY_DOWN = 81,
    KEY_UP = 82,
    KEY_KP_ENTER = 88,
    KEY_KP_1 = 89,
    KEY_KP_2 = 90,
    KEY_KP_3 = 91,
    KEY_KP_4 = 92,
    KEY_KP_5 = 93,
    KEY_KP_6 = 94,
    KEY_KP_7 = 95,
    KEY_KP_8 = 96,
    KEY_KP_9 = 97,
    KEY_KP_0 = 98,
    KEY_KEYBOARD_END = 256,  // one past the last keyboard key a backend reports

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
constexpr bool isKeyboardKey(Key key) { return key > KEY_NONE && key < KEY_KEYBOARD_END; }
