#pragma once
#include "assets/Layer.h"

// The result after a lost battle: a little consolation candy, then back.
class GameOverScene {
public:
    GameOverScene();
    void frame();
    bool isDone() const { return done; }
    void rearm();

private:
    Layer layer;
    int resultFrame = 0;
    bool done = false;
};
