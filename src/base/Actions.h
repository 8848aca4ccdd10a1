#pragma once

// What the player can ask for, whatever the device: the keyboard's bindings and the
// pad's buttons are both read into these, so a scene asks "was Card 3 pressed?" and
// never which key or button did it.
enum class Action : int {
    // Bound to keys by the player (the controls page), kept in settings.ini.
    Pause,
    Card1,
    Card2,
    Card3,
    Card4,
    Card5,
    Card6,
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    Skill5,
    Skill6,
    Speed,
    Mute,
    FullScreen,
    Options,
    // Moving through a page's buttons: arrows, Enter and Esc on the keyboard, the
    // d-pad or stick, A and B on a pad.
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
    Confirm,
    Back,
    Count,
};

constexpr int ACTION_COUNT = static_cast<int>(Action::Count);
// The actions a player binds to keys come first.
constexpr int BINDABLE_ACTION_COUNT = static_cast<int>(Action::MenuUp);
