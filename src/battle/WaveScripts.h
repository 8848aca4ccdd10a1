#pragma once
#include "stages/StageScript.h"

class Battle;

// Plays a stage's enemy script for clock value t: every rule that fires at t,
// in the script's order, each step in its order. Random choices come in the
// order a unit is placed: its kind, then its x, then its y.
void runStageScript(Battle& battle, const stage_script::Script& script, int t);
