#pragma once
#include "battle/Effect.h"

// The card that announces a skill (effect kinds 107 to 112): the screen darkens,
// the skill's picture rises from the bottom edge and its name and description
// slide in from the left. Drawn without camera offset.
void drawSkillCutIn(const Effect& effect);
