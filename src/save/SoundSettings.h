#pragma once
#include <string>

class Settings;

// The player's sound choices (music volume, effects volume, mute), kept in
// settings.ini with the window's; the save file itself is untouched.

// settings.ini, in the folder of the save file at savePath.
std::string settingsPath(const std::string& savePath);

// The choices from settings into SoundPlayer (and so the backend). A missing or
// damaged choice gives its default. When the file at path was there (loaded)
// but held such a choice, the defaults are written back to it at once; a
// missing file is written with the window's choices when the game ends.
void applySoundSettings(Settings& settings, const std::string& path, bool loaded);

// SoundPlayer's choices into settings; every other line stays as it is.
void storeSoundSettings(Settings& settings);

// A choice made during the game, kept at once: the file at path read, the
// choices written into it, the file saved.
bool saveSoundSettings(const std::string& path);
