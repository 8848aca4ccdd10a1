#include "SimScreen.h"

#include <cstdio>

namespace {
SdlPlatform::Options offscreen() {
    SdlPlatform::Options o;
    o.offscreen = true;
    o.pace = false;
    return o;
}
}  // namespace

OffscreenScreen::OffscreenScreen(HeadlessPlatform& mouse) : SdlPlatform(offscreen()), mouse(mouse) {}

bool OffscreenScreen::open() {
    registerFontFile("azuki.ttf");
    if (initialise() != 0) return false;
    registerFontFile("r/azuki.ttf");
    setDefaultFont("あずきフォント");
    clearScreen();
    return true;
}

void OffscreenScreen::nextFrame() {
    present();
    clearScreen();
}

ShotWriter::ShotWriter(OffscreenScreen& screen, std::string dir, long every, int stage, unsigned seed)
    : screen(screen), dir(std::move(dir)), every(every), stage(stage), seed(seed) {}

void ShotWriter::afterFrame(long frame) {
    if (frame % every == 0) {
        char name[96];
        std::snprintf(name, sizeof name, "/stage%d-seed%u-frame%06ld.png", stage, seed, frame);
        if (screen.saveScreenshot(dir + name))
            ++count;
        else
            std::fprintf(stderr, "quenmire-sim: cannot write %s%s\n", dir.c_str(), name);
    }
    screen.nextFrame();
}
