#pragma once
#include "battle/BattleSetup.h"
#include "platform/HeadlessPlatform.h"

// The headless backend every test runs on; installed before main.
HeadlessPlatform& headless();

// Puts the shared services back to a new game's state: default save record,
// menu scene at normal speed, button and keys up, mouse at (0, 0), sound at its
// defaults, no drawing or sound recorded.
void resetGameState();

// A battle on a stage as a game would start it from the save record now, at
// normal speed, with the generator seeded with seed.
BattleSetup savedSetup(int stage, unsigned seed = 1);

// Runs Input::update with the given mouse state, as one frame would.
void frameInput(int x, int y, bool leftDown);
