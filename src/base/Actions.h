#pragma once
#include "assets/AllyTable.h"

// What the player can ask for, whatever the device: the keyboard's bindings and the
// pad's buttons are both read into these, so a scene asks "was card 3 pressed?" and
// never which key or button did it. Each panel slot (one per ally of the ally
// table) has a card action and a skill action: cardAction(i) and skillAction(i).
enum class Action : int {
    // Bound to keys by the player (the controls page), kept in settings.ini.
    Pause,
    Card1,                        // to Card1 + ALLY_COUNT - 1
    Skill1 = Card1 + ALLY_COUNT,  // to Skill1 + ALLY_COUNT - 1
    Speed = Skill1 + ALLY_COUNT,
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

// The card and skill actions of panel slot i (the ally table's index).
constexpr Action cardAction(int slot) { return static_cast<Action>(static_cast<int>(Action::Card1) + slot); }
constexpr Action skillAction(int slot) { return static_cast<Action>(static_cast<int>(Action::Skill1) + slot); }
// The slot of a card (or skill) action, or -1 for any other action.
constexpr int slotOfCardAction(Action a) {
    const int i = static_cast<int>(a) - static_cast<int>(Action::Card1);
    return i >= 0 && i < ALLY_COUNT ? i : -1;
}
constexpr int slotOfSkillAction(Action a) {
    const int i = static_cast<int>(a) - static_cast<int>(Action::Skill1);
    return i >= 0 && i < ALLY_COUNT ? i : -1;
}
