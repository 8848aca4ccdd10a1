/*
 * Keeps each key on one action at most by asking actionOf for its holder before storing it.
 */
#include "base/KeyBindings.h"

Action KeyBindings::actionOf(Key key) const {
    if (key == KEY_NONE) return Action::Count;
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i)
        if (keys[i] == key) return static_cast<Action>(i);
    return Action::Count;
}

Action KeyBindings::bind(Action action, Key key) {
    if (!bindable(action)) return Action::Count;
    const Action other = actionOf(key);
    // Runs before the overwrite below: from the defaults, binding KEY_2 to Card1 first hands KEY_1
    // to Card2.
    if (other != Action::Count && other != action) keys[static_cast<int>(other)] = keys[static_cast<int>(action)];
    keys[static_cast<int>(action)] = key;
    return other == action ? Action::Count : other;
}

void KeyBindings::assign(const std::array<Key, BINDABLE_ACTION_COUNT>& chosen) {
    // Emptied first, so actionOf sees only keys already accepted from chosen.
    keys.fill(KEY_NONE);
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i)
        if (actionOf(chosen[i]) == Action::Count) keys[i] = chosen[i];
}
