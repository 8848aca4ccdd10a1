#pragma once

// The clear scene's ally columns, in the panel's order: the portrait centred at
// (x, 500) and the level line under it, shown once the scene has run `delay`
// frames, one ally after another.
struct ClearColumn {
    int type;  // ally type id
    const char* portrait;
    int x;
    int delay;  // frames
};

inline constexpr ClearColumn CLEAR_COLUMNS[6] = {
    // type portrait          x    delay
    {0, "r/tNom1.png", 100, 50},   // tavi
    {3, "r/brisa1.png", 220, 70},  // brisa
    {15, "r/oriel1.png", 340, 90}, // oriel
    {6, "r/pimma1.png", 460, 110}, // pimma
    {9, "r/dessa1.png", 580, 130}, // dessa
    {12, "r/kova1.png", 700, 150}, // kova
};
