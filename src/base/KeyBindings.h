#pragma once
#include <array>

#include "base/Actions.h"
#include "platform/Keys.h"

// One key per bindable action, chosen by the player on the controls page. A key
// stands for one action at most: binding a key used elsewhere swaps the two.
class KeyBindings {
public:
    // Space pauses, 1 to 6 the cards, Q W E R T Y their skills (the row under the
    // cards), Tab the speed, M mute, F11 full screen, O the options page.
    static constexpr std::array<Key, BINDABLE_ACTION_COUNT> DEFAULTS{KEY_SPACE, KEY_1,   KEY_2, KEY_3,   KEY_4, KEY_5,
                                                                     KEY_6,     KEY_Q,   KEY_W, KEY_E,   KEY_R, KEY_T,
                                                                     KEY_Y,     KEY_TAB, KEY_M, KEY_F11, KEY_O};

    static constexpr bool bindable(Action action) {
        return static_cast<int>(action) >= 0 && static_cast<int>(action) < BINDABLE_ACTION_COUNT;
    }

    // KEY_NONE for an unbound action, or one that is not bindable.
    Key keyOf(Action action) const { return bindable(action) ? keys[static_cast<int>(action)] : KEY_NONE; }
    // The bindable action a key is bound to, or Action::Count.
    Action actionOf(Key key) const;
    // Binds key to action and gives the action's old key to the action that had
    // key (which is returned; Action::Count when the key was free). KEY_NONE unbinds.
    Action bind(Action action, Key key);
    void restoreDefaults() { keys = DEFAULTS; }
    // Keys as read back from a file: a key given to two actions stays with the first.
    void assign(const std::array<Key, BINDABLE_ACTION_COUNT>& chosen);

private:
    std::array<Key, BINDABLE_ACTION_COUNT> keys = DEFAULTS;
};
