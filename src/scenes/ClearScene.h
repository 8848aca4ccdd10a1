#pragma once
#include <array>

#include "assets/Layer.h"

// The result after a won battle: pays the reward on its first frame, shows it,
// then offers the back button.
class ClearScene {
public:
    ClearScene();
    void frame();
    bool isDone() const { return done; }
    void rearm();

private:
    Layer layer;
    int resultFrame = 0;
    bool done = false;
};
