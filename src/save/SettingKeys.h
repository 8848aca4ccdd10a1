#pragma once
#include <array>
#include <cstddef>
#include <iterator>

#include "base/Actions.h"

// Every key of settings.ini this version of the game reads and writes, each
// named once. Keys not listed here are another version's: kept, but only so many.
namespace setting {
inline constexpr const char* WINDOW_X = "window_x";
inline constexpr const char* WINDOW_Y = "window_y";
inline constexpr const char* WINDOW_W = "window_w";
inline constexpr const char* WINDOW_H = "window_h";
inline constexpr const char* FULLSCREEN = "fullscreen";
inline constexpr const char* MUSIC_VOLUME = "music_volume";
inline constexpr const char* EFFECTS_VOLUME = "effects_volume";
inline constexpr const char* MUTED = "muted";
inline constexpr const char* LANGUAGE = "language";  // a code of LANGUAGES; missing: the system's
// The options for players who need them, each 0 or 1 (base/AccessOptions.h).
inline constexpr const char* FEWER_FLASHES = "fewer_flashes";
inline constexpr const char* LARGE_TEXT = "large_text";
inline constexpr const char* CLEAR_FOCUS = "clear_focus";
// The key of each bindable action, in Action's order: its key's scancode name, or
// "" for an action left without a key. The panel's slots are numbered from 1:
// key_card1, key_skill1, key_card2...
struct ActionKeyName {
    char text[16];
};
constexpr ActionKeyName actionKeyName(const char* stem, int number) {
    ActionKeyName name{};
    int at = 0;
    for (const char* c = stem; *c; ++c) name.text[at++] = *c;
    if (number >= 10) name.text[at++] = static_cast<char>('0' + number / 10 % 10);
    if (number >= 0) name.text[at++] = static_cast<char>('0' + number % 10);
    return name;
}
inline constexpr auto ACTION_KEY_NAMES = [] {
    std::array<ActionKeyName, BINDABLE_ACTION_COUNT> names{};
    names[static_cast<int>(Action::Pause)] = actionKeyName("key_pause", -1);
    for (int i = 0; i < ALLY_COUNT; ++i) {
        names[static_cast<int>(cardAction(i))] = actionKeyName("key_card", i + 1);
        names[static_cast<int>(skillAction(i))] = actionKeyName("key_skill", i + 1);
    }
    names[static_cast<int>(Action::Speed)] = actionKeyName("key_speed", -1);
    names[static_cast<int>(Action::Mute)] = actionKeyName("key_mute", -1);
    names[static_cast<int>(Action::FullScreen)] = actionKeyName("key_fullscreen", -1);
    names[static_cast<int>(Action::Options)] = actionKeyName("key_options", -1);
    return names;
}();
static_assert(ALLY_COUNT < 100, "two digits at most in a key's name");
inline constexpr auto KEY_OF_ACTION = [] {
    std::array<const char*, BINDABLE_ACTION_COUNT> keys{};
    for (int i = 0; i < BINDABLE_ACTION_COUNT; ++i) keys[i] = ACTION_KEY_NAMES[i].text;
    return keys;
}();
inline constexpr const char* keyOfAction(Action action) { return KEY_OF_ACTION[static_cast<int>(action)]; }

// The window's, the sound's, the language's and the access options' keys, then the actions'.
inline constexpr const char* PLAIN_KEYS[] = {WINDOW_X,      WINDOW_Y,       WINDOW_W,   WINDOW_H,   FULLSCREEN,
                                             MUSIC_VOLUME,  EFFECTS_VOLUME, MUTED,      LANGUAGE,   FEWER_FLASHES,
                                             LARGE_TEXT,    CLEAR_FOCUS};
inline constexpr auto KNOWN = [] {
    std::array<const char*, std::size(PLAIN_KEYS) + std::size(KEY_OF_ACTION)> all{};
    std::size_t i = 0;
    for (const char* key : PLAIN_KEYS) all[i++] = key;
    for (const char* key : KEY_OF_ACTION) all[i++] = key;
    return all;
}();
}  // namespace setting
