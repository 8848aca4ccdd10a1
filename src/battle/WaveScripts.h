#pragma once
#include <iterator>

#include "assets/StageTable.h"

class Battle;

// One enemy script per stage, a plain function of the battle clock t. Random
// choices come in the order written: the kind before the height. The list
// follows the stage table's rows.
void runStage1Waves(Battle& stage, int t);
void runStage2Waves(Battle& stage, int t);
void runStage3Waves(Battle& stage, int t);
void runStage4Waves(Battle& stage, int t);
void runStage5Waves(Battle& stage, int t);

using WaveScript = void (*)(Battle&, int);
inline constexpr WaveScript WAVE_SCRIPTS[] = {runStage1Waves, runStage2Waves, runStage3Waves, runStage4Waves,
                                              runStage5Waves};
static_assert(std::size(WAVE_SCRIPTS) == STAGE_COUNT, "one wave script per row of the stage table");

// Five kedama1 on a circle of radius 100 around (cx, cy), then centreType at
// the centre.
void spawnRing(Battle& stage, double cx, double cy, int centreType);
// kedama1 to kedama<n>, one draw.
int randomFuzzball(Battle& stage, int n);
