/*
 * Lays white over the screen at a strength eased from the frame count, which choose() resets only
 * when no fade is running.
 */
#include "app/LaunchFade.h"

#include "base/Easing.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

void LaunchFade::choose(int stage) {
    chosen = stage;
    if (isRunning) return;
    isRunning = true;
    frameCount = 0;
}

void LaunchFade::draw() {
    drawScreenBox(BLEND_ADD, static_cast<int>(easeOutQuad(frameCount, FRAMES) * 255), rgb(255, 255, 255));
    frameCount += 1;
}
