#include "support/Headless.h"

#include "base/Input.h"
#include "base/SceneManager.h"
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
    SaveData::getInstance().setAutosave(false);
    SaveData::getInstance().waitForWrites();
    SaveData::getInstance().takeAutosaveFailure();
    SaveData::getInstance().setDefaults();
    // As a fresh process has it: a test that pointed the record at its own file
    // must not hand that file to the next test's game.
    SaveData::getInstance().setPath(SaveData::DEFAULT_PATH);
    SceneManager& sm = SceneManager::getInstance();
    sm.setScene(0);
    Input::getInstance().reset();
    SoundPlayer::getInstance().reset();
    headless().setMouse(0, 0, 0);
    headless().takeKeys();
    headless().takeFocusLost();
    headless().setRecording(true);
    headless().calls.clear();
    headless().sounds.clear();
}

BattleSetup savedSetup(int stage, unsigned seed) {
    return newBattleSetup(SaveData::getInstance(), stage, 1, RandomGenerator(seed).state());
}

void frameInput(int x, int y, bool leftDown) {
    headless().setMouse(x, y, leftDown ? 1 : 0);
    Input::getInstance().update();
}
