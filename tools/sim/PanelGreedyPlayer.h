#pragma once
#include "BattleRun.h"

// A fixed, simple player that plays the panel as a hand on the mouse would:
// one click at a time, the press on one frame (its ring on the field), the
// command on the next as the button is released, then a frame at rest. What it
// clicks, decided on the press frame:
//   1. with double speed wanted, the x2 button, once, before anything else;
//   2. else the first skill button in panel order whose cooldown is 0 while
//      magic is above 100;
//   3. else the first card in panel order whose price is below magic;
//   4. else nothing.
class PanelGreedyPlayer : public BattlePlayer {
public:
    explicit PanelGreedyPlayer(bool wantsDoubleSpeed = false) : wantsDoubleSpeed(wantsDoubleSpeed) {}
    BattleCommands commands(const StageScene& stage) override;

    // The button the policy would click now, or -1. Another policy clicks the
    // same way and chooses otherwise.
    virtual int choose(const StageScene& stage) const;

    int clicks() const { return clicksMade; }
    // The frame after a release, when no new press can start.
    bool resting() const { return rest; }

protected:
    bool wantsDoubleSpeed;
    bool speedClicked = false;

private:
    int held = -1;  // button pressed last frame, to release now
    bool rest = false;
    int clicksMade = 0;
};
