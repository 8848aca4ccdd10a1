#pragma once
#include "BattleRun.h"

// A fixed, simple player that acts only through the panel, by moving the
// mouse and pressing and releasing the left button over its buttons, so the
// stage's own command step does the work. One click at a time: press on one
// frame, release over the same button on the next, then a frame with the
// button up. What it clicks, decided on the press frame:
//   1. with double speed wanted, the x2 button, once, before anything else;
//   2. else the first skill button in panel order whose cooldown is 0 while
//      magic is above 100;
//   3. else the first card in panel order whose price (its cost label x 10)
//      is below magic;
//   4. else nothing.
class PanelGreedyPlayer : public BattlePlayer {
public:
    explicit PanelGreedyPlayer(bool wantsDoubleSpeed = false) : wantsDoubleSpeed(wantsDoubleSpeed) {}
    void beforeFrame(const StageScene& stage, HeadlessPlatform& backend) override;

    // The button the policy would click now, or -1.
    int choose(const StageScene& stage) const;

    int clicks() const { return clicksMade; }

private:
    bool wantsDoubleSpeed;
    bool speedClicked = false;
    int held = -1;          // button pressed last frame, to release now
    int mouseX = 0, mouseY = 0;
    int clicksMade = 0;
};
