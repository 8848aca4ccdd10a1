#include "platform/Screen.h"

#include "platform/Platform.h"

// Paints through the installed backend; a blend mode the caller had set is not restored.
void drawScreenBox(int blendMode, int strength, unsigned colour) {
    Platform& p = platform();
    p.setBlendMode(blendMode, strength);
    p.drawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, true);
    p.setBlendMode(BLEND_NONE, 0);
}
