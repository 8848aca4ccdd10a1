#pragma once
#include <SDL.h>

#include <string>

#include "platform/Keys.h"

// The game's key for a key's place on the keyboard (scancode), so a binding stays
// on its key's place on any layout. False for a scancode past the keyboard's.
bool gameKeyOf(SDL_Scancode scancode, Key& key);
// What the keyboard layout prints on the key at that place, as SDL names it; ""
// when the layout has nothing there.
std::string keyLabelOf(Key key);
