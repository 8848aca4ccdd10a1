#pragma once
#include <vector>

// A short-lived picture at a point: a hit spark, a heal or strength glow, ice on a
// frozen enemy, the ring where the mouse went down, a skill cut-in. Effects only
// live, animate and expire; they never touch the game's state. The screen finds
// each one's picture by its kind (battlescreen/EffectDrawing.h).
struct Effect {
    double x = 0.0;
    double y = 0.0;
    int id = 0;
    int frameIndex = 0;
    int frameDelay = 0;
    int life = 0;  // removed once it drops below 1
    int lifeTotal = 0;
    bool animated = true;
    bool upgraded = false;  // a skill cut-in of the second version: its own picture and texts
};

using EffectVector = std::vector<Effect>;
