#pragma once
#include "assets/Layer.h"
#include "replay/PersonalRecords.h"

// On the stage select, on each stage's button: the fastest win and the
// fewest summons of a win at the chosen difficulty, where there is one.
void drawStageRecords(const Layer& stageSelect, const PersonalRecords& records, int difficulty);
