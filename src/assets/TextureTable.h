#pragma once
#include <array>
#include <iterator>

#include "assets/AllyTable.h"
#include "assets/TextureIds.h"
#include "base/FindRow.h"

// Shared images by texture id, in the order they are loaded at start-up. The
// stage previews are the stage table's (StageTable.h), loaded after these.
struct TextureEntry {
    // Index into the handle array, so it must be at least 0 and below TextureHandler::SLOTS (360),
    // which TextureHandler.cpp asserts for every row. Keep it unique in the table: with two rows
    // of one id, the later load would replace the earlier handle.
    int id;
    // Passed as it stands to platform().loadImage. The static checks look only at ids, so a
    // misspelt path still compiles and first matters when loadAll runs.
    const char* path;
};

// clang-format off
inline constexpr TextureEntry PLAIN_TEXTURES[] = {
    // id                        file
    {tex::ICE,                   "r/ice.png"},
    {tex::BULLET_BLUE,           "r/bullet_blue.png"},
    {tex::BULLET_CYAN,           "r/bullet_cyan.png"},
    {tex::BULLET_GREEN,          "r/bullet_green.png"},
    {tex::BULLET_ORANGE,         "r/bullet_orange.png"},
    {tex::BULLET_RED,            "r/bullet_red.png"},
    {tex::BULLET_PURPLE,         "r/bullet_purple.png"},
    {tex::BULLET_YELLOW,         "r/bullet_yellow.png"},
    {tex::BULLET_PINK,           "r/bullet_pink.png"},
    {tex::HP_GAUGE_BACK,         "r/hp_gauge_back.png"},
    {tex::HP_GAUGE_FILL,         "r/hp_gauge_current.png"},
    {tex::HIT,                   "r/hit.png"},
    {tex::HEAL,                  "r/heal.png"},
    {tex::CLEAR_BANNER,          "r/effect_clear.png"},
    {tex::LOSE_BANNER,           "r/effect_lose.png"},
    {tex::DIFFICULTY_EASY,       "r/tex_easy.png"},
    {tex::DIFFICULTY_NORMAL,     "r/tex_normal.png"},
    {tex::DIFFICULTY_HARD,       "r/tex_hard.png"},
    {tex::DIFFICULTY_LUNATIC,    "r/tex_lunatic.png"},
    {tex::CLEARED_EASY,          "r/clear_easy.png"},
    {tex::CLEARED_NORMAL,        "r/clear_normal.png"},
    {tex::CLEARED_HARD,          "r/clear_hard.png"},
    {tex::CLEARED_LUNATIC,       "r/clear_lunatic.png"},
    {tex::NOT_CLEARED_EASY,      "r/clear_easy_before.png"},
    {tex::NOT_CLEARED_NORMAL,    "r/clear_normal_before.png"},
    {tex::NOT_CLEARED_HARD,      "r/clear_hard_before.png"},
    {tex::NOT_CLEARED_LUNATIC,   "r/clear_lunatic_before.png"},
    {tex::COOLDOWN_COVER,        "r/unskill.png"},
    {tex::TOP_BAR,               "r/top_bar.png"},
    {tex::TOP_BAND,              "r/top_band.png"},
    {tex::HUT_DAMAGE_1,          "r/hut_damage1.png"},
    {tex::HUT_DAMAGE_2,          "r/hut_damage2.png"},
    {tex::HUT_DAMAGE_3,          "r/hut_damage3.png"},
    {tex::SPEED_RIM,             "r/speed_rim.png"},
    {tex::WAVE_WARNING,          "r/wave_warning.png"},
    {tex::ICED,                  "r/iced.png"},
    {tex::STRENGTH,              "r/brave.png"},
};
// clang-format on

// The plain images, then each ally's two cut-in pictures, in the ally table's order.
inline constexpr auto TEXTURE_TABLE = [] {
    std::array<TextureEntry, std::size(PLAIN_TEXTURES) + 2 * ALLY_COUNT> rows{};
    std::size_t at = 0;
    for (const TextureEntry& row : PLAIN_TEXTURES) rows[at++] = row;
    for (const Ally& ally : ALLIES) {
        rows[at++] = {ally.cutIn, ally.images.cutIn[0]};
        rows[at++] = {ally.cutInUpgraded, ally.images.cutIn[1]};
    }
    return rows;
}();

// The menu picks these by offset from the first.
static_assert(tex::DIFFICULTY_NORMAL == tex::DIFFICULTY_EASY + 1 && tex::DIFFICULTY_HARD == tex::DIFFICULTY_EASY + 2 &&
              tex::DIFFICULTY_LUNATIC == tex::DIFFICULTY_EASY + 3);

// The row of a shared image's id, null for none.
constexpr const TextureEntry* textureRow(int id) { return findRow(TEXTURE_TABLE, &TextureEntry::id, id); }

// Each id has one row, inside the handler's slots.
constexpr bool textureIdsAreDistinct() {
    for (const TextureEntry& a : TEXTURE_TABLE) {
        int rows = 0;
        for (const TextureEntry& b : TEXTURE_TABLE) rows += a.id == b.id;
        if (rows != 1 || a.id < 0) return false;
    }
    return true;
}
static_assert(textureIdsAreDistinct());

// Whether an image with this id is loaded at start-up.
constexpr bool isSharedTexture(int id) { return hasRow(TEXTURE_TABLE, &TextureEntry::id, id); }
