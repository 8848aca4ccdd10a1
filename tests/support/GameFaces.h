#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/FontFaces.h"
#include "platform/sdl/SdlPlatform.h"

// The SDL backend offscreen with the run folder's faces registered as the game
// registers them, in their table's order, the game's own face the default: the
// measuring and drawing of the real game, for the tests of its text. Null, with
// `why`, when this machine cannot (no faces staged, no SDL video).
inline std::unique_ptr<SdlPlatform> platformWithGameFaces(std::string& why) {
    if (!std::filesystem::exists(FONT_FACES[0].file)) {
        why = std::string("no ") + FONT_FACES[0].file + " in the run folder";
        return nullptr;
    }
    SdlPlatform::Options options;
    options.offscreen = true;
    options.pace = false;
    auto sdl = std::make_unique<SdlPlatform>(options);
    if (sdl->initialise() != 0) {
        why = "SDL dummy video could not start";
        return nullptr;
    }
    for (const FontFace& face : FONT_FACES) sdl->registerFontFile(face.file);
    sdl->setDefaultFont(GAME_FACE);
    return sdl;
}

// A test on that backend, made the platform for the test's length.
class GameFacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        sdl = platformWithGameFaces(why);
        if (!sdl) GTEST_SKIP() << why;
        setPlatform(sdl.get());
    }
    void TearDown() override { setPlatform(nullptr); }

    std::unique_ptr<SdlPlatform> sdl;
};
