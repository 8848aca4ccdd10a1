#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Input.h"
#include "base/KeyBindings.h"
#include "platform/KeyNames.h"
#include "save/KeySettings.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"
#include "support/Headless.h"

namespace {
std::vector<Action> actionsOf(Key key) {
    std::vector<Action> out;
    Input::getInstance().actionsOfKey(key, out);
    return out;
}
}  // namespace

// The names are SDL's scancode names, so a file written by the game reads back
// on any layout; a name that no key has (or a second spelling) is no key.
TEST(KeyNames, ScancodeNamesRoundTripAndOddNamesAreNoKey) {
    const std::pair<Key, const char*> named[] = {
        {KEY_A, "A"},
        {KEY_1, "1"},
        {KEY_SPACE, "Space"},
        {KEY_F11, "F11"},
        {KEY_RIGHT, "Right"},
        {KEY_UP, "Up"},
        {KEY_KP_ENTER, "Keypad Enter"},
        {static_cast<Key>(89), "Keypad 1"},
        {static_cast<Key>(225), "Left Shift"},
        {static_cast<Key>(100), "Key 100"},  // SDL has no name for it
    };
    for (const auto& [key, name] : named) {
        EXPECT_EQ(scancodeName(key), name);
        EXPECT_EQ(keyOfScancodeName(name), key) << name;
    }
    for (int code = 1; code < KEY_KEYBOARD_END; ++code)
        ASSERT_EQ(keyOfScancodeName(scancodeName(static_cast<Key>(code))), code)
            << scancodeName(static_cast<Key>(code));
    for (const char* odd : {"", "a", "Key 4", "Key 0", "Key 256", "Key 12x", "Key ", "Key 0100", "space"})
        EXPECT_EQ(keyOfScancodeName(odd), KEY_NONE) << odd;
    EXPECT_EQ(scancodeName(KEY_NONE), "");
    EXPECT_EQ(scancodeName(KEY_PAD_A), "");
}

// A key stands for one action: binding it elsewhere swaps, never doubles.
TEST(KeyBindings, BindingAUsedKeySwapsAndNoneUnbinds) {
    KeyBindings keys;
    EXPECT_EQ(keys.bind(Action::Card1, KEY_Q), Action::Skill1);
    EXPECT_EQ(keys.keyOf(Action::Card1), KEY_Q);
    EXPECT_EQ(keys.keyOf(Action::Skill1), KEY_1);
    EXPECT_EQ(keys.bind(Action::Card1, KEY_Q), Action::Count) << "binding the key it has changes nothing";
    EXPECT_EQ(keys.keyOf(Action::Skill1), KEY_1);
    EXPECT_EQ(keys.bind(cardAction(1), KEY_A), Action::Count);
    EXPECT_EQ(keys.actionOf(KEY_2), Action::Count);
    keys.bind(Action::Pause, KEY_NONE);
    EXPECT_EQ(keys.keyOf(Action::Pause), KEY_NONE);
    EXPECT_EQ(keys.bind(Action::Speed, KEY_NONE), Action::Count) << "unbound actions are not a key's owners";
    EXPECT_EQ(keys.bind(Action::Confirm, KEY_Z), Action::Count);
    EXPECT_EQ(keys.actionOf(KEY_Z), Action::Count) << "the menu's actions are not bound";
}

// P and Esc pause while nothing else has them; the menu keys always move the menus.
TEST(KeyBindings, FixedKeysGiveWayOnlyWhereTheySayTheyDo) {
    resetGameState();
    EXPECT_EQ(actionsOf(KEY_P), std::vector<Action>{Action::Pause});
    EXPECT_EQ(actionsOf(KEY_ESCAPE), (std::vector<Action>{Action::Pause, Action::Back}));
    EXPECT_EQ(actionsOf(KEY_SPACE), std::vector<Action>{Action::Pause});
    EXPECT_EQ(actionsOf(KEY_RETURN), std::vector<Action>{Action::Confirm});
    Input::getInstance().bindings().bind(Action::Card1, KEY_P);
    Input::getInstance().bindings().bind(cardAction(1), KEY_LEFT);
    EXPECT_EQ(actionsOf(KEY_P), std::vector<Action>{Action::Card1});
    EXPECT_EQ(actionsOf(KEY_LEFT), (std::vector<Action>{cardAction(1), Action::MenuLeft}));
    EXPECT_EQ(Input::getInstance().keysLabel(Action::Pause), "Space / Escape");
    headless().pushKey(KEY_P);
    headless().pushKey(KEY_3);
    Input::getInstance().update();
    EXPECT_TRUE(Input::getInstance().pressed(Action::Card1));
    EXPECT_TRUE(Input::getInstance().pressed(cardAction(2)));
    EXPECT_FALSE(Input::getInstance().pressed(Action::Pause));
    resetGameState();
    EXPECT_EQ(Input::getInstance().bindings().keyOf(Action::Card1), KEY_1) << "a test's keys do not outlive it";
}

// What the file says wins; a damaged line gives the default, unless the file gave
// that key to another action, and an empty value keeps the action unbound.
TEST(KeySettings, DamagedAndDoubledValuesFromTheFile) {
    Settings settings;
    settings.setString(setting::keyOfAction(cardAction(0)), "A");
    settings.setString(setting::keyOfAction(cardAction(1)), "Q");  // the first skill's default
    settings.setString(setting::keyOfAction(skillAction(0)), "nonsense");
    settings.setString(setting::keyOfAction(skillAction(1)), "");
    settings.setString(setting::keyOfAction(cardAction(2)), "A");  // a second action on A
    KeyBindings keys;
    applyKeySettings(settings, keys);
    EXPECT_EQ(keys.keyOf(Action::Card1), KEY_A);
    EXPECT_EQ(keys.keyOf(cardAction(1)), KEY_Q);
    EXPECT_EQ(keys.keyOf(Action::Skill1), KEY_NONE) << "its default went to card 2";
    EXPECT_EQ(keys.keyOf(skillAction(1)), KEY_NONE);
    EXPECT_EQ(keys.keyOf(cardAction(2)), KEY_NONE) << "A stays with the first";
    EXPECT_EQ(keys.keyOf(Action::Pause), KEY_SPACE) << "missing: the default";

    Settings written;
    storeKeySettings(written, keys);
    EXPECT_EQ(written.getString(setting::keyOfAction(cardAction(0)), "?"), "A");
    EXPECT_EQ(written.getString(setting::keyOfAction(skillAction(1)), "?"), "");
    KeyBindings again;
    applyKeySettings(written, again);
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i)
        EXPECT_EQ(again.keyOf(static_cast<Action>(i)), keys.keyOf(static_cast<Action>(i))) << i;
}
