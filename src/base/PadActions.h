#pragma once
#include <iterator>

#include "base/Actions.h"
#include "base/FindRow.h"
#include "platform/Keys.h"

// What a pad's buttons do, the same on every pad and never rebound. The battle
// reads a few more buttons itself: the shoulders (and the d-pad's sides) move its
// card cursor and X fires the chosen card's skill.
struct PadActionRow {
    Key key;
    Action action;
};
inline constexpr PadActionRow PAD_ACTIONS[] = {
    {KEY_PAD_A, Action::Confirm},     {KEY_PAD_B, Action::Back},        {KEY_PAD_UP, Action::MenuUp},
    {KEY_PAD_DOWN, Action::MenuDown}, {KEY_PAD_LEFT, Action::MenuLeft}, {KEY_PAD_RIGHT, Action::MenuRight},
    {KEY_PAD_START, Action::Pause},   {KEY_PAD_BACK, Action::Options},  {KEY_PAD_Y, Action::Speed},
};

// The action of a pad button; false for a key or a button with none.
inline bool padAction(Key key, Action& action) {
    const PadActionRow* row = findRow(PAD_ACTIONS, &PadActionRow::key, key);
    if (row) action = row->action;
    return row != nullptr;
}

// The buttons as SDL's standard layout names them (the names printed on most
// pads), for the hints that name the pad's buttons; the same in every language.
inline constexpr const char* PAD_BUTTON_NAMES[] = {"A",  "B",  "X",  "Y",  "Back", "Start", "LB",
                                                   "RB", "LT", "RT", "Up", "Down", "Left",  "Right"};
static_assert(std::size(PAD_BUTTON_NAMES) == KEY_PAD_END - KEY_PAD_FIRST, "a name for every pad button");

inline const char* padButtonName(Key key) { return isPadKey(key) ? PAD_BUTTON_NAMES[key - KEY_PAD_FIRST] : ""; }

// The name of the pad button that gives the action, or "" when none does.
inline const char* padButtonFor(Action action) {
    const PadActionRow* row = findRow(PAD_ACTIONS, &PadActionRow::action, action);
    return row ? padButtonName(row->key) : "";
}
