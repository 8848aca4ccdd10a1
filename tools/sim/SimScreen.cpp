/*
 * Draws battles through SDL and saves chosen frames as pictures. The screen is opened once; after
 * that each drawn frame passes through afterFrame, which saves it if due and then moves the screen
 * on.
 */
#include "SimScreen.h"

#include <cstdio>

namespace {
SdlPlatform::Options offscreen(bool fullScreenWindow) {
    SdlPlatform::Options o;
    o.offscreen = !fullScreenWindow;
    o.pace = false;
    o.window.fullscreen = fullScreenWindow;
    return o;
}
}  // namespace

OffscreenScreen::OffscreenScreen(HeadlessPlatform& mouse, bool fullScreenWindow)
    : SdlPlatform(offscreen(fullScreenWindow)), mouse(mouse), windowed(fullScreenWindow) {}

bool OffscreenScreen::open() {
    registerFontFile("azuki.ttf");
    if (initialise() != 0) return false;
    registerFontFile("r/azuki.ttf");
    setDefaultFont("あずきフォント");
    clearScreen();
    return true;
}

void OffscreenScreen::nextFrame() {
    // A window learns its full-screen size from its events.
    if (windowed) processMessages();
    present();
    clearScreen();
}

ShotWriter::ShotWriter(OffscreenScreen& screen, std::string dir, long every, int stage, unsigned seed)
    : screen(screen), dir(std::move(dir)), every(every), stage(stage), seed(seed) {}

void ShotWriter::afterFrame(long frame) {
    // The divisor must not be 0; main makes a writer only when shotEvery is above 0. With every at
    // 50, frames 50, 100 and 150 are saved.
    if (frame % every == 0) {
        char name[96];
        std::snprintf(name, sizeof name, "/stage%d-seed%u-frame%06ld.png", stage, seed, frame);
        // Saving comes before nextFrame, which clears the picture. A failed save is reported but
        // does not stop the battle.
        if (screen.saveScreenshot(dir + name))
            ++count;
        else
            std::fprintf(stderr, "quenmire-sim: cannot write %s%s\n", dir.c_str(), name);
    }
    screen.nextFrame();
}
