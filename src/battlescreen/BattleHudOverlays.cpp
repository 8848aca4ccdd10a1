#include "base/AccessOptions.h"
#include "base/Easing.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "assets/TextureTable.h"
#include "assets/PictureWords.h"
#include "battlescreen/BattleHud.h"

namespace {
constexpr int FLASH_UPDATES = 60;
constexpr int END_UPDATES = 60;
constexpr int LOSE_DARKENING_PER_UPDATE = 4;

// A full-screen box costs over a millisecond in software even when it changes
// nothing, so one at strength 0 is skipped.
void fillScreen(int mode, int strength, unsigned colour) {
    if (strength > 0) drawScreenBox(mode, strength, colour);
}

// Slides from above the screen to y = 0 as the end delay runs out, its words with it.
void drawBanner(int texture, int endFrames) {
    const double g = tanEase(endFrames, END_UPDATES);
    const int top = static_cast<int>(-SCREEN_HEIGHT * g * g * g);
    platform().drawImage(0, top, TextureHandler::getInstance().get(texture), true);
    drawPictureWords(textureRow(texture)->path, 0, top);
}
}  // namespace

// From white, or with fewer flashes from black, as the launch fade left the screen.
void drawOpeningFlash(int frameCount) {
    if (frameCount >= FLASH_UPDATES) return;
    const int strength = static_cast<int>(easeOutQuad(FLASH_UPDATES - frameCount, FLASH_UPDATES) * 255);
    if (accessOptions().fewerFlashes)
        fillScreen(BLEND_DARKEN, strength, rgb(0, 0, 0));
    else
        fillScreen(BLEND_ADD, strength, rgb(255, 255, 255));
}

void drawWinOverlay(int endFrames) {
    fillScreen(BLEND_ADD, flashStrength(static_cast<int>(easeOutQuad(endFrames, END_UPDATES) * 255)),
               rgb(255, 255, 255));
    drawBanner(tex::CLEAR_BANNER, endFrames);
}

void drawLoseOverlay(int endFrames) {
    fillScreen(BLEND_DARKEN, endFrames * LOSE_DARKENING_PER_UPDATE, rgb(0, 0, 0));
    drawBanner(tex::LOSE_BANNER, endFrames);
}
