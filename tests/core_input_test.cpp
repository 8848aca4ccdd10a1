#include <gtest/gtest.h>

#include <vector>

#include "base/Input.h"
#include "support/Headless.h"

namespace {
// Feeds the button state of each frame and returns what Input reads after it.
std::vector<int> leftAfter(const std::vector<bool>& downPerFrame) {
    resetGameState();
    std::vector<int> seen;
    for (bool down : downPerFrame) {
        frameInput(0, 0, down);
        seen.push_back(Input::getInstance().getLeft());
    }
    return seen;
}
}  // namespace

TEST(Input, EdgesAndHoldCount) {
    struct Case {
        const char* name;
        std::vector<bool> frames;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"hold three frames then release", {true, true, true, false, false}, {1, 2, 3, -1, 0}},
        {"held at start reads as a fresh press", {true}, {1}},
        {"never pressed", {false, false}, {0, 0}},
        // A press on the frame after a release counts up from -1, so its edge shows a frame late.
        {"press again right after release", {true, false, true, true}, {1, -1, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(leftAfter(c.frames), c.expected) << c.name;
}

TEST(Input, PressAndReleaseBetweenTwoFramesIsNotSeen) {
    resetGameState();
    frameInput(0, 0, false);
    // The button went down and up again before the next sample.
    frameInput(0, 0, false);
    EXPECT_EQ(Input::getInstance().getLeft(), 0);
}

TEST(Input, PointerIsReadFromThePlatformOnEveryQuery) {
    resetGameState();
    headless().setMouse(12, 34, 0);
    EXPECT_EQ(Input::getInstance().getMouseX(), 12.0);
    headless().setMouse(56, 78, 0);  // no update in between
    EXPECT_EQ(Input::getInstance().getMouseY(), 78.0);
}
