#pragma once

// How each bullet kind looks and moves. Every kind animates at 6 updates per frame.
struct BulletKind {
    int kind;
    int texture;   // texture id of its image
    double speed;
    double accel;  // speed factor per update: above 1 speeds up without bound
    double push;   // knock-back given on a hit
};

inline constexpr BulletKind BULLET_KINDS[] = {
    // kind texture speed accel  push
    {33,    33,     40,   1.0,   2.0},   // ice
    {38,    38,     20,   0.98,  1.0},   // cyan
    {39,    39,     30,   0.99,  1.0},   // green
    {40,    40,     20,   0.98,  1.0},   // orange
    {41,    41,     30,   0.95,  1.0},   // red
    {42,    41,     20,   1.2,   5.0},   // red, accelerating
    {43,    46,     20,   0.98,  1.0},   // blue
    {44,    40,     20,   1.0,   1.0},   // orange, steady
    {45,    45,     20,   0.97,  1.0},   // purple
    {46,    46,     20,   0.97,  1.0},   // blue, slowing faster
    {154,   154,    5,    1.05,  1.5},   // yellow beam
    {155,   155,    5,    1.05,  1.5},   // pink beam
};
