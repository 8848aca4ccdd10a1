#pragma once
// Every image the game loads from its "r" folder, with the pixel size the
// screens are laid out for. The generator draws exactly these files and the
// art test checks them. A plain image is added here; a unit's, an ally's and a
// stage's files come from their rows.
#include <array>
#include <string_view>

#include "assets/AchievementTable.h"
#include "assets/AllyTable.h"
#include "assets/PadLegend.h"
#include "assets/StageTable.h"
#include "scenes/MenuTables.h"
#include "battle/CharacterTypes.h"
#include "scenes/CandyRows.h"

namespace artgen {

// A plain aggregate, filled by position: path, width, height. Width and height are both `int`, so
// the compiler accepts them in either order and a swapped pair has to be caught by eye. The rows
// write out the type name because the array's element type and length are deduced from them, which
// a bare brace list would not allow. A field added here belongs at the end, where existing rows
// would give it its default value instead of shifting the others.
struct ManifestImage {
    // Only a view, so the characters must outlive the row. The table's rows view string literals,
    // which last for the whole run; a row built from a temporary string would be left pointing at
    // freed text. The path is also the lookup key, so it carries the "r/" prefix, forward slashes
    // and the ".png" ending exactly as callers spell them.
    std::string_view path;  // relative to the run folder
    // Width of the whole picture, not of one cell in a strip. "r/tavi.png" is 384 wide because it
    // holds four cells of 96. In the icon rows this has to equal the number in the file name,
    // since `drawIcon` scales the hut by the width alone.
    int width;
    // Height of the whole picture. The ally sheets have a single row of cells, so theirs is one
    // cell, 96. The icon rows repeat their width here: `drawIcon` ignores the height, and a
    // different value would leave the badge cut off or short of the lower edge.
    int height;
};

// Ally sheets hold this many square cells in one row, as the type table says.
inline constexpr int kAllyFrames = ALLY_SHEET_CELLS;
inline constexpr int kAllyCell = ALLY_CELL;

// clang-format off
inline constexpr std::array kPlainImages = {
    // path                               width  height
    // Full screens and overlays.
    ManifestImage{"r/title.png",                1024,  768},
    ManifestImage{"r/menu.png",                 1024,  768},
    ManifestImage{"r/menu_candy.png",           1024,  768},
    ManifestImage{"r/clear.png",                1024,  768},
    ManifestImage{"r/gameover.png",             1024,  768},
    ManifestImage{"r/effect_clear.png",         1024,  768},
    ManifestImage{"r/effect_lose.png",          1024,  768},
    // Battle panel.
    ManifestImage{"r/summon_back.png",           100,  196},  // one slot's tile
    ManifestImage{"r/summon_back_end.png",        40,  196},
    ManifestImage{"r/nochara.png",                96,  100},
    ManifestImage{"r/skillok.png",                80,   56},
    ManifestImage{"r/skillok_c.png",              80,   56},
    ManifestImage{"r/skillok_m.png",              80,   56},
    ManifestImage{"r/unskill.png",                80,   56},
    ManifestImage{"r/speed_x2.png",               76,   56},
    ManifestImage{"r/speed_x1.png",               76,   56},
    ManifestImage{"r/speed_rim.png",              80,   60},
    ManifestImage{"r/top_bar.png",               560,  128},
    ManifestImage{"r/top_band.png",             1024,  128},
    ManifestImage{"r/wave_warning.png",         1024,   80},
    ManifestImage{"r/pause.png",                  76,   56},
    ManifestImage{"r/pause_c.png",                76,   56},
    ManifestImage{"r/pause_m.png",                76,   56},
    ManifestImage{"r/hp_gauge_back.png",         200,   10},
    ManifestImage{"r/hp_gauge_current.png",      200,   10},
    // Stage select.
    ManifestImage{"r/clear_easy.png",             30,   38},
    ManifestImage{"r/clear_normal.png",           30,   38},
    ManifestImage{"r/clear_hard.png",             30,   38},
    ManifestImage{"r/clear_lunatic.png",          30,   38},
    ManifestImage{"r/clear_easy_before.png",      30,   38},
    ManifestImage{"r/clear_normal_before.png",    30,   38},
    ManifestImage{"r/clear_hard_before.png",      30,   38},
    ManifestImage{"r/clear_lunatic_before.png",   30,   38},
    ManifestImage{"r/proceed_to_candy.png",      160,   70},
    ManifestImage{"r/proceed_to_candy_c.png",    160,   70},
    ManifestImage{"r/proceed_to_candy_m.png",    160,   70},
    ManifestImage{"r/tex_easy.png",              320,   90},
    ManifestImage{"r/tex_normal.png",            320,   90},
    ManifestImage{"r/tex_hard.png",              320,   90},
    ManifestImage{"r/tex_lunatic.png",           320,   90},
    // Candy page.
    ManifestImage{"r/easy.png",                  300,   60},
    ManifestImage{"r/easy_c.png",                300,   60},
    ManifestImage{"r/easy_m.png",                300,   60},
    ManifestImage{"r/normal.png",                300,   60},
    ManifestImage{"r/normal_c.png",              300,   60},
    ManifestImage{"r/normal_m.png",              300,   60},
    ManifestImage{"r/hard.png",                  300,   60},
    ManifestImage{"r/hard_c.png",                300,   60},
    ManifestImage{"r/hard_m.png",                300,   60},
    ManifestImage{"r/lunatic.png",               300,   60},
    ManifestImage{"r/lunatic_c.png",             300,   60},
    ManifestImage{"r/lunatic_m.png",             300,   60},
    ManifestImage{"r/candy_small.png",            48,   48},
    ManifestImage{"r/back.png",                  110,   60},
    ManifestImage{"r/back_c.png",                110,   60},
    ManifestImage{"r/back_m.png",                110,   60},
    // The pause menu's and result scenes' ways on.
    ManifestImage{"r/flow_resume.png",             200,   56},
    ManifestImage{"r/flow_resume_c.png",           200,   56},
    ManifestImage{"r/flow_resume_m.png",           200,   56},
    ManifestImage{"r/flow_retry.png",              200,   56},
    ManifestImage{"r/flow_retry_c.png",            200,   56},
    ManifestImage{"r/flow_retry_m.png",            200,   56},
    ManifestImage{"r/flow_options.png",            200,   56},
    ManifestImage{"r/flow_options_c.png",          200,   56},
    ManifestImage{"r/flow_options_m.png",          200,   56},
    ManifestImage{"r/flow_stages.png",             200,   56},
    ManifestImage{"r/flow_stages_c.png",           200,   56},
    ManifestImage{"r/flow_stages_m.png",           200,   56},
    ManifestImage{"r/flow_yes.png",                200,   56},
    ManifestImage{"r/flow_yes_c.png",              200,   56},
    ManifestImage{"r/flow_yes_m.png",              200,   56},
    ManifestImage{"r/flow_no.png",                 200,   56},
    ManifestImage{"r/flow_no_c.png",               200,   56},
    ManifestImage{"r/flow_no_m.png",               200,   56},
    ManifestImage{"r/flow_next.png",               200,   56},
    ManifestImage{"r/flow_next_c.png",             200,   56},
    ManifestImage{"r/flow_next_m.png",             200,   56},
    ManifestImage{"r/flow_ending.png",             200,   56},
    ManifestImage{"r/flow_ending_c.png",           200,   56},
    ManifestImage{"r/flow_ending_m.png",           200,   56},
    ManifestImage{"r/flow_daily.png",              200,   56},
    ManifestImage{"r/flow_daily_c.png",            200,   56},
    ManifestImage{"r/flow_daily_m.png",            200,   56},
    ManifestImage{"r/flow_export.png",             200,   56},
    ManifestImage{"r/flow_export_c.png",           200,   56},
    ManifestImage{"r/flow_export_m.png",           200,   56},
    // Replays: the buttons of the replays page, the playback and the result pages.
    ManifestImage{"r/replays.png",                170,   56},
    ManifestImage{"r/replays_c.png",              170,   56},
    ManifestImage{"r/replays_m.png",              170,   56},
    ManifestImage{"r/watch_replay.png",           220,   56},
    ManifestImage{"r/watch_replay_c.png",         220,   56},
    ManifestImage{"r/watch_replay_m.png",         220,   56},
    ManifestImage{"r/show_stats.png",             220,   56},
    ManifestImage{"r/show_stats_c.png",           220,   56},
    ManifestImage{"r/show_stats_m.png",           220,   56},
    ManifestImage{"r/play_x1.png",                 64,   44},
    ManifestImage{"r/play_x1_c.png",               64,   44},
    ManifestImage{"r/play_x1_m.png",               64,   44},
    ManifestImage{"r/play_x2.png",                 64,   44},
    ManifestImage{"r/play_x2_c.png",               64,   44},
    ManifestImage{"r/play_x2_m.png",               64,   44},
    ManifestImage{"r/play_x4.png",                 64,   44},
    ManifestImage{"r/play_x4_c.png",               64,   44},
    ManifestImage{"r/play_x4_m.png",               64,   44},
    ManifestImage{"r/play_pause.png",              64,   44},
    ManifestImage{"r/play_pause_c.png",            64,   44},
    ManifestImage{"r/play_pause_m.png",            64,   44},
    ManifestImage{"r/replays_prev.png",            64,   50},
    ManifestImage{"r/replays_prev_c.png",          64,   50},
    ManifestImage{"r/replays_prev_m.png",          64,   50},
    ManifestImage{"r/replays_next.png",            64,   50},
    ManifestImage{"r/replays_next_c.png",          64,   50},
    ManifestImage{"r/replays_next_m.png",          64,   50},
    // Achievements: the way in from the stage select, the page, the announcement's plate.
    ManifestImage{"r/achievements.png", 216, 56},
    ManifestImage{"r/achievements_c.png", 216, 56},
    ManifestImage{"r/achievements_m.png", 216, 56},
    ManifestImage{"r/achievements_page.png",     1024,  768},
    ManifestImage{"r/achievement_toast.png",      400,   76},
    ManifestImage{"r/replay_start.png",           200,   56},
    ManifestImage{"r/replay_start_c.png",         200,   56},
    ManifestImage{"r/replay_start_m.png",         200,   56},
    ManifestImage{"r/replay_row.png",             620,   44},
    ManifestImage{"r/replay_row_c.png",           620,   44},
    ManifestImage{"r/replay_row_m.png",           620,   44},
    ManifestImage{"r/replay_keep.png",             96,   44},
    ManifestImage{"r/replay_keep_c.png",           96,   44},
    ManifestImage{"r/replay_keep_m.png",           96,   44},
    ManifestImage{"r/replay_delete.png",           44,   44},
    ManifestImage{"r/replay_delete_c.png",         44,   44},
    ManifestImage{"r/replay_delete_m.png",         44,   44},
    ManifestImage{"r/stats_panel.png",          760,  470},
    ManifestImage{"r/replays_page.png",        1024,  768},
    // The options page: choice plates, key rows, tabs, start over, the slider.
    ManifestImage{"r/opt_plate.png",                  180,   46},
    ManifestImage{"r/opt_plate_c.png",                180,   46},
    ManifestImage{"r/opt_plate_m.png",                180,   46},
    ManifestImage{"r/opt_language.png",               260,   46},
    ManifestImage{"r/opt_language_c.png",             260,   46},
    ManifestImage{"r/opt_language_m.png",             260,   46},
    ManifestImage{"r/opt_key_row.png",                410,   38},
    ManifestImage{"r/opt_key_row_c.png",              410,   38},
    ManifestImage{"r/opt_key_row_m.png",              410,   38},
    ManifestImage{"r/opt_tab.png",                    200,   52},
    ManifestImage{"r/opt_tab_c.png",                  200,   52},
    ManifestImage{"r/opt_tab_m.png",                  200,   52},
    ManifestImage{"r/opt_danger.png",                 220,   52},
    ManifestImage{"r/opt_danger_c.png",               220,   52},
    ManifestImage{"r/opt_danger_m.png",               220,   52},
    ManifestImage{"r/options_page.png",        1024,  768},
    ManifestImage{"r/slider_track.png",         360,   24},
    ManifestImage{"r/slider_knob.png",           34,   34},
    ManifestImage{PAD_LEGEND_IMAGE,  PAD_LEGEND_W, PAD_LEGEND_H},
    // The hut's looks of damage (the base's own frames come with the enemies', below).
    ManifestImage{"r/hut_damage1.png",           128,  128},
    ManifestImage{"r/hut_damage2.png",           128,  128},
    ManifestImage{"r/hut_damage3.png",           128,  128},
    // Shots and effect strips (cell 0 of a strip is never shown).
    ManifestImage{"r/ice.png",                    32,   16},
    ManifestImage{"r/bullet_cyan.png",            20,   20},
    ManifestImage{"r/bullet_green.png",           20,   20},
    ManifestImage{"r/bullet_orange.png",          20,   20},
    ManifestImage{"r/bullet_red.png",             20,   20},
    ManifestImage{"r/bullet_purple.png",          20,   20},
    ManifestImage{"r/bullet_blue.png",            20,   20},
    ManifestImage{"r/bullet_yellow.png",          20,   20},
    ManifestImage{"r/bullet_pink.png",            20,   20},
    ManifestImage{"r/hit.png",                   600,  100},
    ManifestImage{"r/heal.png",                 1500,  150},
    ManifestImage{"r/brave.png",                1500,  150},
    ManifestImage{"r/iced.png",                  120,  120},
    // The window's icon, and the desktop's at every usual size.
    ManifestImage{"r/icon/icon_16.png",           16,   16},
    ManifestImage{"r/icon/icon_32.png",           32,   32},
    ManifestImage{"r/icon/icon_48.png",           48,   48},
    ManifestImage{"r/icon/icon_64.png",           64,   64},
    ManifestImage{"r/icon/icon_128.png",         128,  128},
    ManifestImage{"r/icon/icon_256.png",         256,  256},
    // A player's stage's plain plate on the stage select.
    ManifestImage{"r/menu_stage_custom.png",    280,  100},
    ManifestImage{"r/menu_stage_custom_c.png",  280,  100},
    ManifestImage{"r/menu_stage_custom_m.png",  280,  100},
};
// clang-format on

// The sizes of each ally's images (its row in assets/AllyTable.h names them).
inline constexpr int kAllyImageCount = 8;
constexpr std::array<ManifestImage, kAllyImageCount> allyImages(const Ally& a) {
    const AllyImages& i = a.images;
    return {{
        {i.sheet, kAllyFrames * kAllyCell, kAllyCell},  // one row of kAllyFrames cells
        {i.portrait, 100, 80},
        {i.candyRow, CANDY_ROW_RIGHT - CANDY_ROW_LEFT, CANDY_ROW_HEIGHT},
        {i.card[0], 96, 100},
        {i.card[1], 96, 100},
        {i.card[2], 96, 100},
        // skill cut-ins: the ally in the right half, text slides over the left
        {i.cutIn[0], 1024, 768},
        {i.cutIn[1], 1024, 768},
    }};
}

// Each stage's battlefield (also its preview on the stage select) and its
// button's three states, as its file names them.
inline constexpr int kStageImageCount = 4;
inline constexpr int kStageButtonWidth = STAGE_BUTTON_W, kStageButtonHeight = STAGE_BUTTON_H;

// The frames of the base and of every enemy, as their type rows name them
// (battle/CharacterTypes.h), each file once at its row's frame size: types that
// share their files (a tougher kind of the same fuzzball) share the images.
constexpr bool namedBefore(std::size_t row, std::size_t frame) {
    const std::string_view path = OTHER_TYPES[row].images[frame];
    for (std::size_t r = 0; r <= row; ++r)
        for (std::size_t f = 0; f < (r == row ? frame : OTHER_TYPES[r].images.size()); ++f)
            if (OTHER_TYPES[r].images[f] && path == OTHER_TYPES[r].images[f]) return true;
    return false;
}
inline constexpr std::size_t kUnitImageCount = [] {
    std::size_t n = 0;
    for (std::size_t r = 0; r < std::size(OTHER_TYPES); ++r)
        for (std::size_t f = 0; f < OTHER_TYPES[r].images.size(); ++f)
            n += OTHER_TYPES[r].images[f] && !namedBefore(r, f) ? 1 : 0;
    return n;
}();
inline constexpr auto kUnitImages = [] {
    std::array<ManifestImage, kUnitImageCount> images{};
    std::size_t at = 0;
    for (std::size_t r = 0; r < std::size(OTHER_TYPES); ++r)
        for (std::size_t f = 0; f < OTHER_TYPES[r].images.size(); ++f)
            if (OTHER_TYPES[r].images[f] && !namedBefore(r, f))
                images[at++] = {OTHER_TYPES[r].images[f], OTHER_TYPES[r].frameWidth, OTHER_TYPES[r].frameHeight};
    return images;
}();

// Each achievement's badge and its silhouette, as its row names them.
inline constexpr int kBadgeSize = ACHIEVEMENT_BADGE_SIZE;
inline constexpr int kBadgeImageCount = 2;

// Every image: the plain ones, the units' frames, then each ally's, each stage's, each achievement's.
inline constexpr auto kImages = [] {
    std::array<ManifestImage, kPlainImages.size() + kUnitImageCount + kAllyImageCount * ALLY_COUNT +
                                  kStageImageCount * STAGE_COUNT + kBadgeImageCount * ACHIEVEMENT_COUNT>
        all{};
    std::size_t at = 0;
    for (const ManifestImage& image : kPlainImages) all[at++] = image;
    for (const ManifestImage& image : kUnitImages) all[at++] = image;
    for (const Ally& ally : ALLIES)
        for (const ManifestImage& image : allyImages(ally)) all[at++] = image;
    for (const Stage& stage : STAGES) {
        all[at++] = {stage.background, 2048, 768};
        for (const char* button : stage.buttonImages) all[at++] = {button, kStageButtonWidth, kStageButtonHeight};
    }
    for (const Achievement& row : ACHIEVEMENTS) {
        all[at++] = {row.badge, kBadgeSize, kBadgeSize};
        all[at++] = {row.badgeLocked, kBadgeSize, kBadgeSize};
    }
    return all;
}();

// Font files the build copies next to the images.
inline constexpr std::array<std::string_view, 2> kFontFiles = {"azuki.ttf", "r/azuki.ttf"};

// Where an image lies under the art folder ("r/icon/icon_16.png" in
// "icon/icon_16.png").
constexpr std::string_view underArtFolder(std::string_view path) { return path.substr(2); }

// Looks a path up by walking the table from the top, and returns a pointer to the row itself, or
// null if no row has that path. The row is static data, so the pointer stays valid for the whole
// run and must not be freed. "r/hit.png" gives the row with 600 x 100, while "hit.png" and an
// empty path give null. Being constexpr, it can also be used in a compile-time check that a path
// is listed.
constexpr const ManifestImage* findImage(std::string_view path) {
    // The loop variable has to be a reference. With a copy, the address returned below would
    // belong to a local that ends with the loop step. The rows are grouped by where they are used,
    // not sorted by path, so a binary search would not work here, and a miss costs a pass over the
    // whole table.
    for (const ManifestImage& image : kImages) {
        // Compares length and characters, case included, without allocating. "r/stage1" doesn't
        // match "r/stage1.png", and "r/clear.png" is not confused with "r/clear_easy.png". The
        // first match ends the search, so if a path were listed twice, the size in the later row
        // would never be seen; paths must stay unique.
        if (image.path == path) return &image;
    }
    // Null is the only sign of a miss, so a caller has to test for it before reading a size. A
    // path already shortened by `underArtFolder`, such as "icon/icon_16.png", also ends up here,
    // because the rows keep their "r/" prefix. Look the row up first and shorten the path
    // afterwards.
    return nullptr;
}

}  // namespace artgen
