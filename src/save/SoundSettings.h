#pragma once
#include <string>

class Settings;

// The player's sound choices (music volume, effects volume, mute), kept in
// settings.ini with the window's; the save file itself is untouched.

// settings.ini, in the folder of SaveData's file.
std::string settingsPath();

// The choices from settings, read from the file at path, into SoundPlayer (and
// so the backend). A missing or damaged choice gives its default, written back
// to the file at once.
void applySoundSettings(Settings& settings, const std::string& path);

// SoundPlayer's choices into settings; every other line stays as it is.
void storeSoundSettings(Settings& settings);

// A choice made during the game, kept at once: the file read, the choices
// written into it, the file saved.
bool saveSoundSettings();
