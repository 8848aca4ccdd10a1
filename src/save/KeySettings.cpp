#include "save/KeySettings.h"

#include <array>

#include "base/KeyBindings.h"
#include "platform/KeyNames.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"

namespace {
constexpr const char* MISSING = "\n";  // no value holds a line break
}

void applyKeySettings(const Settings& settings, KeyBindings& keys) {
    std::array<Key, BINDABLE_ACTION_COUNT> chosen = KeyBindings::DEFAULTS;
    std::array<bool, BINDABLE_ACTION_COUNT> named{};  // the file gave this action a key, or none
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i) {
        const std::string value = settings.getString(setting::KEY_OF_ACTION[i], MISSING);
        const Key key = keyOfScancodeName(value);
        named[i] = value.empty() || key != KEY_NONE;
        if (named[i]) chosen[i] = key;
    }
    // A default stands back for a key the file gave another action.
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i) {
        if (named[i]) continue;
        for (int j = 0; j < BINDABLE_ACTION_COUNT; ++j)
            if (j != i && named[j] && chosen[j] == chosen[i]) chosen[i] = KEY_NONE;
    }
    keys.assign(chosen);
}

void storeKeySettings(Settings& settings, const KeyBindings& keys) {
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i)
        settings.setString(setting::KEY_OF_ACTION[i], scancodeName(keys.keyOf(static_cast<Action>(i))));
}
