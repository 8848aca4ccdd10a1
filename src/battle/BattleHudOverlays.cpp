#include "base/Easing.h"
#include "platform/Platform.h"
#include "assets/TextureHandler.h"
#include "battle/BattleHud.h"

namespace {
constexpr int SCREEN_W = 1024, SCREEN_H = 768;
constexpr int FLASH_UPDATES = 60;
constexpr int END_UPDATES = 60;
constexpr int LOSE_DARKENING_PER_UPDATE = 4;
constexpr int CLEAR_BANNER_TEXTURE = 113;
constexpr int LOSE_BANNER_TEXTURE = 114;

// A full-screen box costs over a millisecond in software even when it changes
// nothing, so one at strength 0 is skipped.
void fillScreen(int mode, int strength, unsigned colour) {
    if (strength <= 0) return;
    Platform& p = platform();
    p.setBlendMode(mode, strength);
    p.drawBox(0, 0, SCREEN_W, SCREEN_H, colour, true);
    p.setBlendMode(BLEND_NONE, 0);
}

// Slides from above the screen to y = 0 as the end delay runs out.
void drawBanner(int texture, int endFrames) {
    const double g = tanEase(endFrames, END_UPDATES);
    platform().drawImage(0, static_cast<int>(-SCREEN_H * g * g * g), TextureHandler::getInstance().get(texture), true);
}
}  // namespace

void drawOpeningFlash(int frameCount) {
    if (frameCount >= FLASH_UPDATES) return;
    fillScreen(BLEND_ADD, static_cast<int>(easeOutQuad(FLASH_UPDATES - frameCount, FLASH_UPDATES) * 255),
               rgb(255, 255, 255));
}

void drawWinOverlay(int endFrames) {
    fillScreen(BLEND_ADD, static_cast<int>(easeOutQuad(endFrames, END_UPDATES) * 255), rgb(255, 255, 255));
    drawBanner(CLEAR_BANNER_TEXTURE, endFrames);
}

void drawLoseOverlay(int endFrames) {
    fillScreen(BLEND_DARKEN, endFrames * LOSE_DARKENING_PER_UPDATE, rgb(0, 0, 0));
    drawBanner(LOSE_BANNER_TEXTURE, endFrames);
}
