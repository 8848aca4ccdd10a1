// The keys as SDL sees them: a Key is the scancode itself, and the names kept in
// settings.ini are SDL's own scancode names, so a file SDL's names would write
// reads back the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/KeyNames.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlPlatform.h"

TEST(SdlKeys, EveryKeyboardKeyIsItsScancodeAndNamedAsSdlNamesIt) {
    for (int code = 1; code < KEY_KEYBOARD_END; ++code) {
        Key key = KEY_NONE;
        ASSERT_TRUE(gameKeyOf(static_cast<SDL_Scancode>(code), key)) << code;
        EXPECT_EQ(key, code);
        const std::string sdlName = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
        // A name SDL gives an earlier key too is numbered instead.
        const bool own = !sdlName.empty() && SDL_GetScancodeFromName(sdlName.c_str()) == code;
        EXPECT_EQ(scancodeName(key), own ? sdlName : "Key " + std::to_string(code)) << code;
    }
    Key key = KEY_NONE;
    EXPECT_FALSE(gameKeyOf(SDL_SCANCODE_UNKNOWN, key));
    EXPECT_FALSE(gameKeyOf(static_cast<SDL_Scancode>(KEY_KEYBOARD_END), key));
    const std::pair<Key, SDL_Scancode> named[] = {
        {KEY_A, SDL_SCANCODE_A},
        {KEY_Y, SDL_SCANCODE_Y},
        {KEY_1, SDL_SCANCODE_1},
        {KEY_6, SDL_SCANCODE_6},
        {KEY_SPACE, SDL_SCANCODE_SPACE},
        {KEY_ESCAPE, SDL_SCANCODE_ESCAPE},
        {KEY_TAB, SDL_SCANCODE_TAB},
        {KEY_F11, SDL_SCANCODE_F11},
        {KEY_UP, SDL_SCANCODE_UP},
        {KEY_RIGHT, SDL_SCANCODE_RIGHT},
        {KEY_KP_ENTER, SDL_SCANCODE_KP_ENTER},
        {KEY_KP_6, SDL_SCANCODE_KP_6},
        {KEY_BACKSPACE, SDL_SCANCODE_BACKSPACE},
        {KEY_RETURN, SDL_SCANCODE_RETURN},
    };
    for (const auto& [ours, sdls] : named) EXPECT_EQ(static_cast<int>(ours), static_cast<int>(sdls)) << sdls;
}

// On the dummy driver the layout is SDL's default (US): the label is what the key shows.
TEST(SdlKeys, LabelsFollowTheLayout) {
    SdlPlatform::Options options;
    options.offscreen = true;
    SdlPlatform sdl(options);
    ASSERT_EQ(sdl.initialise(), 0);
    EXPECT_EQ(sdl.keyLabel(KEY_Q), "Q");
    EXPECT_EQ(sdl.keyLabel(KEY_SPACE), "Space");
    EXPECT_EQ(sdl.keyLabel(KEY_PAD_A), "") << "a pad's button is no key of a layout";
}
