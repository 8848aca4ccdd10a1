#pragma once
#include "replay/PersonalRecords.h"
#include "scenes/MenuScene.h"

// On the stage select, on each stage's button: the fastest win and the
// fewest summons of a win at the chosen difficulty, where there is one; the
// player's own stages' too.
void drawStageRecords(const MenuScene& menu, const PersonalRecords& records, int difficulty);
