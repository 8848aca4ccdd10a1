#pragma once

class KeyBindings;
class Settings;

// The player's keys in settings.ini: key_<action>=<scancode name> (KeyNames.h),
// so a binding stays on its key's place whatever the keyboard layout. An empty
// value leaves the action without a key; a missing or damaged one gives its
// default, unless that key went to an action read before it.
void applyKeySettings(const Settings& settings, KeyBindings& keys);
void storeKeySettings(Settings& settings, const KeyBindings& keys);
