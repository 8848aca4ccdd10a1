#include "app/LaunchFade.h"

#include "base/AccessOptions.h"
#include "base/Easing.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

void LaunchFade::choose(int stage) {
    chosen = stage;
    if (isRunning) return;
    isRunning = true;
    frameCount = 0;
}

// To white, or with fewer flashes to black (the battle then opens from black).
void LaunchFade::draw() {
    const int strength = static_cast<int>(easeOutQuad(frameCount, FRAMES) * 255);
    if (accessOptions().fewerFlashes)
        drawScreenBox(BLEND_DARKEN, strength, rgb(0, 0, 0));
    else
        drawScreenBox(BLEND_ADD, strength, rgb(255, 255, 255));
    frameCount += 1;
}
