#pragma once

// How much stronger every enemy is at each difficulty.
struct DifficultyScale {
    double speed;
    double hp;
    double attackFactor;
};

// clang-format off
inline constexpr DifficultyScale DIFFICULTY_SCALES[] = {
    // speed  hp   attackFactor
    {1.0,     1.0, 1.0},   // EASY
    {1.2,     1.5, 1.5},   // NORMAL
    {1.4,     3.0, 3.0},   // HARD
    {1.6,     8.0, 8.0},   // LUNATIC
};
// clang-format on
