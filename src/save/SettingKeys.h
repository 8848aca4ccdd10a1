#pragma once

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
inline constexpr const char* LANGUAGE = "language";  // "en" or "ja"; missing: the system's

inline constexpr const char* KNOWN[] = {WINDOW_X,   WINDOW_Y,     WINDOW_W,       WINDOW_H,
                                        FULLSCREEN, MUSIC_VOLUME, EFFECTS_VOLUME, MUTED, LANGUAGE};
}  // namespace setting
