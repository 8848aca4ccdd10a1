#pragma once
#include <array>
#include <iterator>

#include "base/Actions.h"
#include "platform/Keys.h"

// One key per bindable action, chosen by the player on the controls page. A key
// stands for one action at most: binding a key used elsewhere swaps the two.
class KeyBindings {
public:
    // Space pauses, the number row the cards (1 to 9, then 0), the row under it
    // their skills (Q W E R T Y U I, short of O, which opens the options page, and
    // P, which pauses too), Tab the speed, M mute, F11 full screen. Slots past
    // those keys start without one.
    static constexpr Key CARD_KEYS[] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9, KEY_0};
    static constexpr Key SKILL_KEYS[] = {KEY_Q, KEY_W, KEY_E, KEY_R, KEY_T, KEY_Y, KEY_U, KEY_I};
    static constexpr std::array<Key, BINDABLE_ACTION_COUNT> DEFAULTS = [] {
        std::array<Key, BINDABLE_ACTION_COUNT> keys{};
        keys.fill(KEY_NONE);
        keys[static_cast<int>(Action::Pause)] = KEY_SPACE;
        for (int i = 0; i < ALLY_COUNT; ++i) {
            if (i < static_cast<int>(std::size(CARD_KEYS))) keys[static_cast<int>(cardAction(i))] = CARD_KEYS[i];
            if (i < static_cast<int>(std::size(SKILL_KEYS))) keys[static_cast<int>(skillAction(i))] = SKILL_KEYS[i];
        }
        keys[static_cast<int>(Action::Speed)] = KEY_TAB;
        keys[static_cast<int>(Action::Mute)] = KEY_M;
        keys[static_cast<int>(Action::FullScreen)] = KEY_F11;
        keys[static_cast<int>(Action::Options)] = KEY_O;
        return keys;
    }();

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
