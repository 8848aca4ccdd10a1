#pragma once
#include "battle/Effect.h"

// The card that announces a skill (each ally's cut-in kind): the screen darkens,
// the skill's picture rises from the bottom edge and its name and description
// slide in from the left. Drawn without camera offset.
void drawSkillCutIn(const Effect& effect);
