// The pad's focus over a page's buttons: where each direction leads, what the
// first press does, Confirm and Back, and a page that changes under it.
#include <gtest/gtest.h>

#include <vector>

#include "base/PadFocus.h"

namespace {
// Two rows of 100 x 50 buttons, the lower one short, and a way back far right:
//   1  2  3
//   4  5      9 (back)
const std::vector<PadFocus::Spot> PAGE = {
    {1, 0, 0, 100, 50},   {2, 200, 0, 100, 50},   {3, 400, 0, 100, 50},
    {4, 0, 100, 100, 50}, {5, 200, 100, 100, 50}, {9, 700, 100, 100, 50, 2},
};

// A frame: the page offered, then the next frame steered with these presses.
void frame(PadFocus& focus, const std::vector<Action>& presses, bool shown = true,
           const std::vector<PadFocus::Spot>& page = PAGE) {
    for (const PadFocus::Spot& s : page) focus.offer(s);
    focus.steer(presses, shown);
}

int focusedId(const PadFocus& focus) { return focus.focused() ? focus.focused()->id : -1; }

// The focus after going from `start` the given ways, one press a frame. The
// start is focused by offering it first once: a new page starts on its first button.
int walk(int start, const std::vector<Action>& ways) {
    PadFocus focus;
    std::vector<PadFocus::Spot> startFirst;
    for (const PadFocus::Spot& s : PAGE)
        if (s.id == start)
            startFirst.insert(startFirst.begin(), s);
        else
            startFirst.push_back(s);
    frame(focus, {}, true, startFirst);
    for (Action a : ways) frame(focus, {a});
    return focusedId(focus);
}
}  // namespace

TEST(PadFocus, EachDirectionGoesToTheNearestButtonThatWay) {
    using A = Action;
    struct Case {
        int start;
        std::vector<Action> ways;
        int expected;
    };
    const Case cases[] = {
        {1, {A::MenuRight}, 2},
        {1, {A::MenuDown}, 4},
        {1, {A::MenuLeft}, 1},  // nothing that way: it stays
        {1, {A::MenuUp}, 1},
        {2, {A::MenuDown}, 5},  // straight below beats the diagonal
        {5, {A::MenuUp}, 2},
        {3, {A::MenuDown}, 5},   // the row below is short: its nearest button
        {5, {A::MenuRight}, 9},  // the same row, even far
        {9, {A::MenuLeft}, 5},   // not the nearer 3 on the row above
        {9, {A::MenuUp}, 3},     // no button straight above: the nearest one up
        {1, {A::MenuRight, A::MenuRight, A::MenuRight}, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(walk(c.start, c.ways), c.expected) << "from " << c.start;
}

TEST(PadFocus, StartsOnThePagesFirstButtonAndAHiddenFocusIsOnlyShownByADirection) {
    PadFocus focus;
    EXPECT_EQ(focus.focused(), nullptr) << "no page offered yet";
    focus.offer(PAGE[1]);
    EXPECT_EQ(focusedId(focus), 2) << "shown from the frame its page first comes";
    focus.reset();
    frame(focus, {Action::MenuRight}, false);
    EXPECT_EQ(focusedId(focus), 1) << "the first press shows where the focus is";
    frame(focus, {Action::MenuRight, Action::MenuRight}, false);
    EXPECT_EQ(focusedId(focus), 2) << "after showing it, the next press of the frame moves it";
}

TEST(PadFocus, ConfirmPressesTheFocusedButtonAndBackThePagesBestWayBack) {
    PadFocus focus;
    frame(focus, {});
    frame(focus, {Action::MenuDown, Action::Confirm});
    EXPECT_TRUE(focus.pressed(4));
    EXPECT_FALSE(focus.pressed(1));
    frame(focus, {});
    EXPECT_FALSE(focus.pressed(4)) << "one frame only";

    std::vector<PadFocus::Spot> twoBacks = PAGE;
    twoBacks.push_back({8, 700, 0, 100, 50, 1});
    frame(focus, {}, true, twoBacks);
    frame(focus, {Action::Back}, true, twoBacks);
    EXPECT_TRUE(focus.pressed(8)) << "the lower rank wins";
    EXPECT_EQ(focusedId(focus), 4) << "Back leaves the focus where it is";

    frame(focus, {}, true, {{1, 0, 0, 100, 50}});
    frame(focus, {Action::Back}, true, {{1, 0, 0, 100, 50}});
    EXPECT_FALSE(focus.pressed(1)) << "a page without a way back";
}

TEST(PadFocus, APageThatChangesKeepsTheFocusOnAButtonStillThereElseItsFirst) {
    PadFocus focus;
    frame(focus, {});
    frame(focus, {Action::MenuRight});
    ASSERT_EQ(focusedId(focus), 2);
    frame(focus, {}, true, {{7, 0, 0, 10, 10}, {2, 50, 50, 10, 10}});
    frame(focus, {}, true, {{7, 0, 0, 10, 10}, {2, 50, 50, 10, 10}});
    EXPECT_EQ(focusedId(focus), 2) << "the same button, in its new place";
    EXPECT_EQ(focus.focused()->x, 50);
    frame(focus, {Action::MenuRight}, true, {{6, 0, 0, 10, 10}});
    EXPECT_EQ(focusedId(focus), 6) << "the page that went away is not steered over";
    frame(focus, {}, true, {});
    EXPECT_EQ(focus.focused(), nullptr) << "a frame where no layer read clicks";
}

// A click that opens a new page reads the old page's buttons in its frame, so the
// next frame steers over a page that has gone. Its presses count on the page that came.
TEST(PadFocus, PressesOnTheFrameAfterAPageChangesReachTheNewPage) {
    const std::vector<PadFocus::Spot> next = {{11, 0, 0, 100, 50}, {12, 200, 0, 100, 50}, {19, 700, 0, 100, 50, 1}};
    struct Case {
        std::vector<Action> presses;
        int pressed, focused;
    };
    const Case cases[] = {
        {{Action::Confirm}, 11, 11},
        {{Action::MenuRight, Action::Confirm}, 12, 12},
        {{Action::MenuRight}, -1, 12},
        {{Action::Back}, 19, 11},
    };
    for (const Case& c : cases) {
        PadFocus focus;
        frame(focus, {});
        for (const PadFocus::Spot& s : PAGE) focus.offer(s);  // the frame the page changes in
        focus.steer(c.presses, true);                         // the next, over the old page
        for (const PadFocus::Spot& s : next) {
            focus.offer(s);
            EXPECT_FALSE(focus.pressed(s.id)) << "not twice";
        }
        focus.steer({}, true);
        for (const PadFocus::Spot& s : next) EXPECT_EQ(focus.pressed(s.id), s.id == c.pressed) << s.id;
        EXPECT_EQ(focusedId(focus), c.focused);
        for (const PadFocus::Spot& s : next) focus.offer(s);
        focus.steer({}, true);
        for (const PadFocus::Spot& s : next) EXPECT_FALSE(focus.pressed(s.id)) << "once only";
    }
}

// A press that found its button, and a page that stays, are steered once.
TEST(PadFocus, PressesThatMetTheirPageAreNotSteeredAgain) {
    PadFocus focus;
    frame(focus, {});
    frame(focus, {Action::MenuRight});
    ASSERT_EQ(focusedId(focus), 2);
    std::vector<PadFocus::Spot> grown = PAGE;  // a button came, the focused one stayed
    grown.push_back({7, 0, 300, 100, 50});
    frame(focus, {}, true, grown);
    EXPECT_EQ(focusedId(focus), 2) << "the move is not made twice";

    frame(focus, {Action::Confirm}, true, grown);
    for (const PadFocus::Spot& s : {PadFocus::Spot{2, 200, 0, 100, 50}, PadFocus::Spot{8, 0, 0, 10, 10}})
        focus.offer(s);  // the pressed button is on the page that came
    focus.steer({}, true);
    EXPECT_FALSE(focus.pressed(2)) << "pressed in its own frame, not again";
}
