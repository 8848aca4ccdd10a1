#pragma once

// Ids of the shared images (TextureTable.h; the stage previews: StageTable.h).
// Where a run of ids is read by offset (the difficulty labels), the run is
// consecutive and TextureTable.h checks it.
namespace tex {
inline constexpr int ICE = 33;
inline constexpr int BULLET_CYAN = 38;
inline constexpr int BULLET_GREEN = 39;
inline constexpr int BULLET_ORANGE = 40;
inline constexpr int BULLET_RED = 41;
inline constexpr int BULLET_PURPLE = 45;
inline constexpr int BULLET_BLUE = 46;
inline constexpr int BULLET_YELLOW = 154;
inline constexpr int BULLET_PINK = 155;
inline constexpr int HP_GAUGE_BACK = 53;
inline constexpr int HP_GAUGE_FILL = 54;
inline constexpr int HIT = 87;
inline constexpr int HEAL = 88;
inline constexpr int STRENGTH = 132;
inline constexpr int ICED = 133;
inline constexpr int COOLDOWN_COVER = 134;
// The battle's top bar, the rim on the speed in use, the big-wave warning.
inline constexpr int TOP_BAR = 140;
// The readout's rail across the whole screen, under the top bar and over the field.
inline constexpr int TOP_BAND = 145;
// The hut's damage laid over it, lightest first.
inline constexpr int HUT_DAMAGE_1 = 146;
inline constexpr int HUT_DAMAGE_2 = 147;
inline constexpr int HUT_DAMAGE_3 = 148;
inline constexpr int SPEED_RIM = 141;
inline constexpr int WAVE_WARNING = 142;

// The skill cut-in pictures are the allies' (assets/AllyTable.h), any free ids.
inline constexpr int CLEAR_BANNER = 113;
inline constexpr int LOSE_BANNER = 114;

// By difficulty, EASY to LUNATIC.
inline constexpr int DIFFICULTY_EASY = 115;
inline constexpr int DIFFICULTY_NORMAL = 116;
inline constexpr int DIFFICULTY_HARD = 117;
inline constexpr int DIFFICULTY_LUNATIC = 118;
inline constexpr int CLEARED_EASY = 124;
inline constexpr int CLEARED_NORMAL = 125;
inline constexpr int CLEARED_HARD = 126;
inline constexpr int CLEARED_LUNATIC = 127;
inline constexpr int NOT_CLEARED_EASY = 128;
inline constexpr int NOT_CLEARED_NORMAL = 129;
inline constexpr int NOT_CLEARED_HARD = 130;
inline constexpr int NOT_CLEARED_LUNATIC = 131;

}  // namespace tex
