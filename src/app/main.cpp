#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/Game.h"
#include "app/Launch.h"
#include "platform/sdl/SdlPlatform.h"
#include "save/SaveData.h"

namespace {
// The fonts made from "r/azuki.ttf" read this block until the backend is gone, so it
// is made before the backend and outlives it.
std::vector<unsigned char> bundledFont;

bool registerBundledFont(Platform& p) {
    long size = p.fileSize("r/azuki.ttf");
    if (size <= 0) return false;
    int file = p.openFile("r/azuki.ttf");
    if (file == 0) return false;
    bundledFont.resize(static_cast<std::size_t>(size));
    std::size_t got = p.readFile(bundledFont.data(), bundledFont.size(), file);
    p.closeFile(file);
    return got == bundledFont.size() && p.registerFontMemory(bundledFont.data(), got);
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    if (auto status = prepareLaunch(argc, argv, options)) return *status;

    // Static, so singletons destroyed after main still find the backend alive.
    static SdlPlatform sdl;
    setPlatform(&sdl);
    Platform& p = platform();

    p.setWindowTitle("Quenmire");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    p.registerFontFile("azuki.ttf");
    if (p.initialise() == -1) return -1;
    if (!registerBundledFont(p)) p.showMessageBox("フォント読込失敗");
    p.setDefaultFont("あずきフォント");

    {
        Game game;
        while (true) {
            if (p.processMessages() != 0) break;
            p.clearScreen();
            game.frame();
            p.present();
        }
        SaveData::getInstance().save();
    }
    return 0;
}
