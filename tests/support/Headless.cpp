#include "support/Headless.h"

#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "save/SaveData.h"
#include "scenes/NewBattle.h"

HeadlessPlatform& headless() {
    static HeadlessPlatform backend;
    // Started, as the game's backend is before anything loads an image.
    static const bool started = backend.initialise() == 0;
    (void)started;
    return backend;
}

namespace {
// Every test binary gets the headless backend before any test runs.
const bool installed = [] {
    setPlatform(&headless());
    return true;
}();
}  // namespace

void resetGameState() {
    // The scene tests click frame by frame, a page change or not; the guard
    // after a page change has tests of its own, which turn it on.
    Input::getInstance().setClickGuard(0);
    Input::getInstance().reset();
    SoundPlayer::getInstance().reset();
    headless().setMouse(0, 0, 0);
    headless().takeKeys();
    headless().takeFocusLost();
    headless().setRecording(true);
    headless().calls.clear();
    headless().sounds.clear();
}

BattleSetup savedSetup(const SaveData& save, int stage, unsigned seed) {
    return newBattleSetup(save, stage, 1, RandomGenerator(seed).state());
}

BattleSetup savedSetup(int stage, unsigned seed) { return savedSetup(SaveData(), stage, seed); }

void frameInput(int x, int y, bool leftDown) {
    headless().setMouse(x, y, leftDown ? 1 : 0);
    Input::getInstance().update();
}
