#pragma once
#include <string>

#include "replay/StageStars.h"

class MenuScene;

// On the stage select: three stars on each of the game's stage buttons at the
// chosen difficulty, gold for those won and pale for the rest, and over the
// story card the hovered stage's goal for its third star.
void drawStageStars(const MenuScene& menu, const StageStars& stars, int difficulty);
// "at most 8 summons", "within 50 s", "without a skill", in the game's language.
std::string goalText(const StageGoal& goal);
