#pragma once
#include "stages/StageFile.h"

// What a player's stage file may name: this game's enemies and music, and the
// battlefields of its own stages.
StageWords gameStageWords();
