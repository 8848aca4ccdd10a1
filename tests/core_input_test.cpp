#include <gtest/gtest.h>

#include <algorithm>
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

namespace {
// Button events arriving between frames: each inner list is what happens
// before one frame's sample (press = true, release = false); returns what
// Input reads on each frame, with extra quiet frames after the last.
std::vector<int> leftWithEvents(const std::vector<std::vector<bool>>& eventsPerFrame, int quietFrames) {
    resetGameState();
    std::vector<int> seen;
    for (const auto& events : eventsPerFrame) {
        for (bool down : events) headless().queueMouse(0, 0, down ? 1 : 0);
        Input::getInstance().update();
        seen.push_back(Input::getInstance().getLeft());
    }
    for (int i = 0; i < quietFrames; ++i) {
        Input::getInstance().update();
        seen.push_back(Input::getInstance().getLeft());
    }
    return seen;
}
}  // namespace

TEST(Input, ButtonEventsBetweenFramesAreSeenInOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> events;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"a click inside one frame: pressed, then released", {{true, false}}, {1, -1, 0}},
        {"two clicks inside one frame: each press on its own frame",
         {{true, false, true, false}},
         {1, -1, 0, 1, -1, 0}},
        {"three clicks over two frames", {{true, false, true}, {false, true, false}}, {1, -1, 0, 1, -1, 0, 1, -1, 0}},
        {"a long press is unchanged", {{true}, {}, {}, {false}}, {1, 2, 3, -1, 0, 0}},
        {"released and pressed again inside one frame while held", {{true}, {false, true}, {}}, {1, -1, 0, 1, 2}},
        {"released and pressed inside one frame right after a click", {{true, false}, {true}}, {1, -1, 0, 1}},
    };
    for (const Case& c : cases) {
        const int quiet = static_cast<int>(c.expected.size() - c.events.size());
        EXPECT_EQ(leftWithEvents(c.events, quiet), c.expected) << c.name;
    }
}

// Clicks come faster than frames read them (one a frame, each taking three):
// they wait their turn, and a burst of a hundred buys a hundred.
TEST(Input, ABurstOfFastClicksLosesNone) {
    const int clicks = 100;
    const std::vector<std::vector<bool>> events(clicks, {true, false});
    const std::vector<int> seen = leftWithEvents(events, 3 * clicks);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), clicks);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), -1), clicks);
}

TEST(Input, AQueuedClickIsSeenWhereItHappened) {
    resetGameState();
    headless().queueMouse(100, 200, 1);
    headless().queueMouse(100, 200, 0);
    headless().queueMouse(300, 400, 0);  // the pointer moved on before the frame
    Input& input = Input::getInstance();
    input.update();
    EXPECT_EQ(input.getLeft(), 1);
    EXPECT_EQ(input.getMouseX(), 100.0);
    input.update();
    EXPECT_EQ(input.getLeft(), -1);
    EXPECT_EQ(input.getMouseY(), 200.0);
    input.update();
    EXPECT_EQ(input.getLeft(), 0);
    EXPECT_EQ(input.getMouseX(), 300.0);
}
