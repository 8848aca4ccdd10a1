#pragma once

// Every kind of effect. A kind with an ally type shows its upgraded image when
// that ally's skill is upgraded at the moment the effect is made.
struct EffectKind {
    int id;
    int life;            // updates
    int frameDelay;      // updates per cell of the strip
    int texture;         // texture id; -1 for the ring, which has no image
    int upgradedTexture; // texture id when the ally is upgraded; -1 if none
    int allyType;        // ally whose level picks the image; -1 if none
};

inline constexpr EffectKind EFFECT_KINDS[] = {
    // id  life delay texture upgraded ally
    {86, 60, 8, -1, -1, -1},     // ring where the left button went down
    {87, 10, 2, 87, -1, -1},     // hit spark
    {88, 18, 2, 88, -1, -1},     // heal glow
    {132, 18, 2, 132, -1, -1},   // strength glow
    {133, 300, 8, 133, -1, -1},  // ice on a frozen enemy
    {107, 60, 8, 95, 101, 0},    // skill cut-in of tavi
    {108, 60, 8, 96, 102, 3},    // brisa
    {109, 60, 8, 97, 103, 15},   // oriel
    {110, 60, 8, 98, 104, 6},    // pimma
    {111, 60, 8, 99, 105, 9},    // dessa
    {112, 60, 8, 100, 106, 12},  // kova
};

constexpr int EFFECT_CLICK_RING = 86;
constexpr int EFFECT_HIT = 87;
constexpr int EFFECT_HEAL = 88;
constexpr int EFFECT_STRENGTH = 132;
constexpr int EFFECT_ICE = 133;

inline bool isSkillCutIn(int id) { return id >= 107 && id <= 112; }
