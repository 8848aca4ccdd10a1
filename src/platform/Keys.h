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
};
