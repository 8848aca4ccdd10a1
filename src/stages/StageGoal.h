#pragma once

// A stage's own goal for its third star, as its file names it (`goal`): a win
// with at most so many summons, within so many seconds of battle, or without
// a skill. A stage that names none asks for a win without a skill.
struct StageGoal {
    enum class Kind { NO_SKILL, SUMMONS, SECONDS };
    Kind kind = Kind::NO_SKILL;
    int limit = 0;  // the summons or the seconds at most
};
