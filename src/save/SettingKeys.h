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
// "" for an action left without a key.
inline constexpr const char* KEY_PAUSE = "key_pause";
inline constexpr const char* KEY_CARD1 = "key_card1";
inline constexpr const char* KEY_CARD2 = "key_card2";
inline constexpr const char* KEY_CARD3 = "key_card3";
inline constexpr const char* KEY_CARD4 = "key_card4";
inline constexpr const char* KEY_CARD5 = "key_card5";
inline constexpr const char* KEY_CARD6 = "key_card6";
inline constexpr const char* KEY_SKILL1 = "key_skill1";
inline constexpr const char* KEY_SKILL2 = "key_skill2";
inline constexpr const char* KEY_SKILL3 = "key_skill3";
inline constexpr const char* KEY_SKILL4 = "key_skill4";
inline constexpr const char* KEY_SKILL5 = "key_skill5";
inline constexpr const char* KEY_SKILL6 = "key_skill6";
inline constexpr const char* KEY_SPEED = "key_speed";
inline constexpr const char* KEY_MUTE = "key_mute";
inline constexpr const char* KEY_FULLSCREEN = "key_fullscreen";
inline constexpr const char* KEY_OPTIONS = "key_options";
inline constexpr const char* KEY_OF_ACTION[] = {
    KEY_PAUSE,  KEY_CARD1,  KEY_CARD2,  KEY_CARD3,  KEY_CARD4, KEY_CARD5, KEY_CARD6,      KEY_SKILL1, KEY_SKILL2,
    KEY_SKILL3, KEY_SKILL4, KEY_SKILL5, KEY_SKILL6, KEY_SPEED, KEY_MUTE,  KEY_FULLSCREEN, KEY_OPTIONS};
static_assert(std::size(KEY_OF_ACTION) == BINDABLE_ACTION_COUNT, "a key for each action");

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
