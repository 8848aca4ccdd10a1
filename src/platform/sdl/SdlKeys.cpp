#include "platform/sdl/SdlKeys.h"

namespace {
struct KeyRow {
    SDL_Scancode scancode;
    Key key;
};

constexpr KeyRow KEYS[] = {
    {SDL_SCANCODE_SPACE, KEY_SPACE}, {SDL_SCANCODE_ESCAPE, KEY_ESCAPE}, {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_P, KEY_P},         {SDL_SCANCODE_1, KEY_1},           {SDL_SCANCODE_2, KEY_2},
    {SDL_SCANCODE_3, KEY_3},         {SDL_SCANCODE_4, KEY_4},           {SDL_SCANCODE_5, KEY_5},
    {SDL_SCANCODE_6, KEY_6},         {SDL_SCANCODE_KP_1, KEY_1},        {SDL_SCANCODE_KP_2, KEY_2},
    {SDL_SCANCODE_KP_3, KEY_3},      {SDL_SCANCODE_KP_4, KEY_4},        {SDL_SCANCODE_KP_5, KEY_5},
    {SDL_SCANCODE_KP_6, KEY_6},      {SDL_SCANCODE_Q, KEY_Q},           {SDL_SCANCODE_W, KEY_W},
    {SDL_SCANCODE_E, KEY_E},         {SDL_SCANCODE_R, KEY_R},           {SDL_SCANCODE_T, KEY_T},
    {SDL_SCANCODE_Y, KEY_Y},         {SDL_SCANCODE_M, KEY_M},
};
}  // namespace

bool gameKeyOf(SDL_Scancode scancode, Key& key) {
    for (const KeyRow& row : KEYS)
        if (row.scancode == scancode) {
            key = row.key;
            return true;
        }
    return false;
}
