#pragma once
#include <SDL.h>

#include "platform/Keys.h"

// The game's key for a key's place on the keyboard (scancode), so Q-Y stay the
// row under the cards on any layout. False for a key the game does not use.
bool gameKeyOf(SDL_Scancode scancode, Key& key);
