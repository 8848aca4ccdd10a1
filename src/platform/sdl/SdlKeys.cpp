#include "platform/sdl/SdlKeys.h"

// SDL's scancodes are the keys' HID usage numbers, which is what a Key holds.
bool gameKeyOf(SDL_Scancode scancode, Key& key) {
    const Key asKey = static_cast<Key>(static_cast<int>(scancode));
    if (!isKeyboardKey(asKey)) return false;
    key = asKey;
    return true;
}

std::string keyLabelOf(Key key) {
    if (!isKeyboardKey(key)) return "";
    const SDL_Keycode code = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(static_cast<int>(key)));
    const char* name = code == SDLK_UNKNOWN ? "" : SDL_GetKeyName(code);
    return name ? name : "";
}
