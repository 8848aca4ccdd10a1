#pragma once
#include "battle/BattleSetup.h"
#include "platform/HeadlessPlatform.h"

class SaveData;

// The headless backend every test runs on; installed before main.
HeadlessPlatform& headless();

// Puts the platform services back to a new game's state: button and keys up,
// mouse at (0, 0), sound at its defaults, no drawing or sound recorded.
void resetGameState();

// A battle on a stage as a game would start it from the save record, at normal
// speed, with the generator seeded with seed; without a record, a new game's.
BattleSetup savedSetup(const SaveData& save, int stage, unsigned seed = 1);
BattleSetup savedSetup(int stage, unsigned seed = 1);

// Runs Input::update with the given mouse state, as one frame would.
void frameInput(int x, int y, bool leftDown);
