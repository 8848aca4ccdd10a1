#pragma once
// A whole game over the scene tests' run folder: the menu, the battles and the
// result scenes with the buttons' real sizes, the mouse moved frame by frame.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/Game.h"
#include "menu_art_folder.h"
#include "support/Headless.h"

class GameOnArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        art.emplace(images());
        game.emplace();
    }
    // The run folder's images: the scenes' own, unless a test needs more.
    virtual std::vector<ImageStub> images() const { return SCENE_IMAGES; }
    void TearDown() override {
        game.reset();
        art.reset();
    }
    // One frame of the game with these keys pressed and the mouse there; only
    // this frame's drawing is kept.
    void frame(int x, int y, bool down = false, const std::vector<Key>& keys = {}) {
        for (Key key : keys) headless().pushKey(key);
        headless().setMouse(x, y, down ? 1 : 0);
        headless().calls.clear();
        game->frame();
    }
    // Up, press, release: the click lands on the release. (A press right after
    // a release frame only brings the button state back to 0.)
    void click(int x, int y) {
        frame(x, y);
        frame(x, y, true);
        frame(x, y);
    }

    std::optional<ArtFolder> art;
    std::optional<Game> game;
};
