#pragma once
#include <string>

#include "platform/Keys.h"

// A keyboard key's place as it is written in settings.ini: the name SDL gives its
// scancode ("A", "Space", "Keypad 1"), which says where the key is, not what the
// layout prints on it. Keys without a name of their own are "Key <number>".
std::string scancodeName(Key key);
// The key a name stands for, or KEY_NONE for a name no keyboard key has.
Key keyOfScancodeName(const std::string& name);
