#pragma once
#include <vector>

#include "base/Actions.h"

// The pad's pointer on a page: the button the focus is on, moved by the menu
// directions to the nearest button that way and pressed by Confirm; Back presses
// the page's way back. The buttons are those offered by the layers that read
// clicks in a frame, so a page made of several layers is one set of places. It
// steers once a frame, over the buttons offered the frame before.
class PadFocus {
public:
    // A button's box, top-left corner and size; backRank > 0 when Back presses it,
    // the lowest rank on the page winning.
    struct Spot {
        int id = -1;
        double x = 0, y = 0, w = 0, h = 0;
        int backRank = 0;
    };
    // A button that reads clicks this frame; on a page after none, the first one
    // offered takes the focus at once.
    void offer(const Spot& spot);
    // The start of a frame, with its menu actions in the order pressed. A page
    // not steered before shows its first button; while the focus is hidden a
    // direction only shows it again. Presses made on the frame after a page of
    // buttons became another were steered over the page that had gone: they are
    // steered again, a frame late, over the page that came.
    void steer(const std::vector<Action>& presses, bool shown);
    // The button under the focus, or null.
    const Spot* focused() const { return hasFocus ? &focus : nullptr; }
    // The button of this id is pressed by the pad this frame.
    bool pressed(int id) const { return pressedId != -1 && pressedId == id; }
    // This frame's press answered above the page (a panel over it closed).
    void takePress() { pressedId = -1; }
    void reset();

private:
    // A frame's steering, kept until the next shows what its page was.
    struct Steered {
        std::vector<Action> presses;
        bool shown = false;
        Spot focus;  // before the presses
        bool hadFocus = false;
    };

    void apply(const std::vector<Action>& presses, bool shown);
    bool steeredOverAGonePage(const std::vector<Spot>& fresh) const;
    void move(Action direction);
    void pressBack();

    std::vector<Spot> offered;  // this frame's, so far
    std::vector<Spot> page;     // the frame before's: what is steered over
    Spot focus;
    bool hasFocus = false;
    int pressedId = -1;
    Steered last;
};
