#pragma once
#include "platform/HeadlessPlatform.h"

// The headless backend every test runs on; installed before main.
HeadlessPlatform& headless();

// Puts the shared services back to a new game's state: default save record,
// menu scene at normal speed, button and keys up, mouse at (0, 0), sound at its
// defaults, no drawing or sound recorded.
void resetGameState();

// Runs Input::update with the given mouse state, as one frame would.
void frameInput(int x, int y, bool leftDown);
