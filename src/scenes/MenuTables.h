#pragma once

// Where the menu pages put their buttons and texts.

// Stage select: one button per stage, stacked from the top.
constexpr int STAGE_BUTTON_FIRST = 57;  // 57..61 are stages 1..5
constexpr int STAGE_BUTTON_X = 30;
constexpr int STAGE_BUTTON_Y = 195;
constexpr int STAGE_BUTTON_STEP = 110;

// The four cleared marks beside each stage button, one per difficulty.
struct ClearedMark {
    int clearedTexture;  // texture id once cleared at that difficulty
    int beforeTexture;   // texture id before
    int x;
    int y;  // for stage 1; each further stage is STAGE_BUTTON_STEP lower
};
inline constexpr ClearedMark CLEARED_MARKS[4] = {
    // cleared before  x    y
    {124, 128, 318, 200},  // EASY
    {125, 129, 350, 200},  // NORMAL
    {126, 130, 318, 240},  // HARD
    {127, 131, 350, 240},  // LUNATIC
};
constexpr int DIFFICULTY_PICTURE_FIRST = 115;  // texture ids 115..118 by difficulty
constexpr int STAGE_PICTURE_FIRST = 119;       // texture ids 119..123 by stage 1..5

// Candy page: the ally portraits, which buy levels, in the panel's order.
struct CandyRow {
    int button;
    int type;   // ally type id whose level the portrait buys
    int textY;  // its level line
};
inline constexpr CandyRow CANDY_ROWS[6] = {
    // button type textY
    {68, 0, 290},    // tavi
    {69, 3, 375},    // brisa
    {70, 15, 460},   // oriel
    {71, 6, 545},    // pimma
    {72, 9, 630},    // dessa
    {73, 12, 715},   // kova
};
constexpr int CANDY_ROW_X = 30;
constexpr int CANDY_ROW_Y = 260;
constexpr int CANDY_ROW_STEP = 85;

// Candy page: the difficulty buttons with the line under each.
struct DifficultyRow {
    int button;
    int y;
    const char* name;
    const char* hint;
    int hintY;
};
inline constexpr DifficultyRow DIFFICULTY_ROWS[4] = {
    // button y   name       hint                       hintY
    {62, 280, "EASY", "さいしょはここから！", 345},
    {63, 405, "NORMAL", "敵の強さ1.5倍、きつい！", 470},
    {64, 530, "HARD", "敵の強さ3倍、たいへん！", 595},
    {65, 655, "LUNATIC", "敵の強さ8倍、がんばれ！", 720},
};
constexpr int DIFFICULTY_BUTTON_X = 550;
constexpr int DIFFICULTY_HINT_X = 570;
