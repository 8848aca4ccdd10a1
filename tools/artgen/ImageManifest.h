#pragma once
// Every image the game loads from its "r" folder, with the pixel size the
// screens are laid out for. The generator draws exactly these files and the
// art test checks them, so this table is the one place a new image is added.
#include <array>
#include <string_view>

namespace artgen {

struct ImageSpec {
    std::string_view path;  // relative to the run folder
    int width;
    int height;
};

// Ally sheets hold this many square cells in one row.
inline constexpr int kAllyFrames = 4;
inline constexpr int kAllyCell = 96;

// clang-format off
inline constexpr std::array kImages = {
    // path                               width  height
    // Full screens and overlays.
    ImageSpec{"r/title.png",                1024,  768},
    ImageSpec{"r/menu.png",                 1024,  768},
    ImageSpec{"r/menu_candy.png",           1024,  768},
    ImageSpec{"r/clear.png",                1024,  768},
    ImageSpec{"r/gameover.png",             1024,  768},
    ImageSpec{"r/effect_clear.png",         1024,  768},
    ImageSpec{"r/effect_lose.png",          1024,  768},
    // Battlefields, also shown as menu previews.
    ImageSpec{"r/stage1.png",               2048,  768},
    ImageSpec{"r/stage2.png",               2048,  768},
    ImageSpec{"r/stage3.png",               2048,  768},
    ImageSpec{"r/stage4.png",               2048,  768},
    ImageSpec{"r/stage5.png",               2048,  768},
    // Skill cut-ins: the ally in the right half, text slides over the left.
    ImageSpec{"r/card_tavi.png",            1024,  768},
    ImageSpec{"r/card_brisa.png",           1024,  768},
    ImageSpec{"r/card_oriel.png",           1024,  768},
    ImageSpec{"r/card_pimma.png",           1024,  768},
    ImageSpec{"r/card_dessa.png",           1024,  768},
    ImageSpec{"r/card_kova.png",            1024,  768},
    ImageSpec{"r/card_tavi_a.png",          1024,  768},
    ImageSpec{"r/card_brisa_a.png",         1024,  768},
    ImageSpec{"r/card_oriel_a.png",         1024,  768},
    ImageSpec{"r/card_pimma_a.png",         1024,  768},
    ImageSpec{"r/card_dessa_a.png",         1024,  768},
    ImageSpec{"r/card_kova_a.png",          1024,  768},
    // Battle panel.
    ImageSpec{"r/summon_back.png",           570,  196},
    ImageSpec{"r/summon_tavi.png",            96,  100},
    ImageSpec{"r/summon_tavi_c.png",          96,  100},
    ImageSpec{"r/summon_tavi_m.png",          96,  100},
    ImageSpec{"r/summon_brisa.png",           96,  100},
    ImageSpec{"r/summon_brisa_c.png",         96,  100},
    ImageSpec{"r/summon_brisa_m.png",         96,  100},
    ImageSpec{"r/summon_oriel.png",           96,  100},
    ImageSpec{"r/summon_oriel_c.png",         96,  100},
    ImageSpec{"r/summon_oriel_m.png",         96,  100},
    ImageSpec{"r/summon_pimma.png",           96,  100},
    ImageSpec{"r/summon_pimma_c.png",         96,  100},
    ImageSpec{"r/summon_pimma_m.png",         96,  100},
    ImageSpec{"r/summon_dessa.png",           96,  100},
    ImageSpec{"r/summon_dessa_c.png",         96,  100},
    ImageSpec{"r/summon_dessa_m.png",         96,  100},
    ImageSpec{"r/summon_kova.png",            96,  100},
    ImageSpec{"r/summon_kova_c.png",          96,  100},
    ImageSpec{"r/summon_kova_m.png",          96,  100},
    ImageSpec{"r/nochara.png",                96,  100},
    ImageSpec{"r/skillok.png",                80,   56},
    ImageSpec{"r/skillok_c.png",              80,   56},
    ImageSpec{"r/skillok_m.png",              80,   56},
    ImageSpec{"r/unskill.png",                80,   56},
    ImageSpec{"r/speed_x2.png",               76,   56},
    ImageSpec{"r/speed_x1.png",               76,   56},
    ImageSpec{"r/hp_gauge_back.png",         200,   10},
    ImageSpec{"r/hp_gauge_current.png",      200,   10},
    // Stage select.
    ImageSpec{"r/menu_stage1.png",           280,  100},
    ImageSpec{"r/menu_stage1_c.png",         280,  100},
    ImageSpec{"r/menu_stage1_m.png",         280,  100},
    ImageSpec{"r/menu_stage2.png",           280,  100},
    ImageSpec{"r/menu_stage2_c.png",         280,  100},
    ImageSpec{"r/menu_stage2_m.png",         280,  100},
    ImageSpec{"r/menu_stage3.png",           280,  100},
    ImageSpec{"r/menu_stage3_c.png",         280,  100},
    ImageSpec{"r/menu_stage3_m.png",         280,  100},
    ImageSpec{"r/menu_stage4.png",           280,  100},
    ImageSpec{"r/menu_stage4_c.png",         280,  100},
    ImageSpec{"r/menu_stage4_m.png",         280,  100},
    ImageSpec{"r/menu_stage5.png",           280,  100},
    ImageSpec{"r/menu_stage5_c.png",         280,  100},
    ImageSpec{"r/menu_stage5_m.png",         280,  100},
    ImageSpec{"r/clear_easy.png",             30,   38},
    ImageSpec{"r/clear_normal.png",           30,   38},
    ImageSpec{"r/clear_hard.png",             30,   38},
    ImageSpec{"r/clear_lunatic.png",          30,   38},
    ImageSpec{"r/clear_easy_before.png",      30,   38},
    ImageSpec{"r/clear_normal_before.png",    30,   38},
    ImageSpec{"r/clear_hard_before.png",      30,   38},
    ImageSpec{"r/clear_lunatic_before.png",   30,   38},
    ImageSpec{"r/proceed_to_candy.png",      160,   70},
    ImageSpec{"r/proceed_to_candy_c.png",    160,   70},
    ImageSpec{"r/proceed_to_candy_m.png",    160,   70},
    ImageSpec{"r/tex_easy.png",              320,   90},
    ImageSpec{"r/tex_normal.png",            320,   90},
    ImageSpec{"r/tex_hard.png",              320,   90},
    ImageSpec{"r/tex_lunatic.png",           320,   90},
    // Candy page.
    ImageSpec{"r/tNom1.png",                 100,   80},
    ImageSpec{"r/brisa1.png",                100,   80},
    ImageSpec{"r/oriel1.png",                100,   80},
    ImageSpec{"r/pimma1.png",                100,   80},
    ImageSpec{"r/dessa1.png",                100,   80},
    ImageSpec{"r/kova1.png",                 100,   80},
    ImageSpec{"r/easy.png",                  300,   60},
    ImageSpec{"r/easy_c.png",                300,   60},
    ImageSpec{"r/easy_m.png",                300,   60},
    ImageSpec{"r/normal.png",                300,   60},
    ImageSpec{"r/normal_c.png",              300,   60},
    ImageSpec{"r/normal_m.png",              300,   60},
    ImageSpec{"r/hard.png",                  300,   60},
    ImageSpec{"r/hard_c.png",                300,   60},
    ImageSpec{"r/hard_m.png",                300,   60},
    ImageSpec{"r/lunatic.png",               300,   60},
    ImageSpec{"r/lunatic_c.png",             300,   60},
    ImageSpec{"r/lunatic_m.png",             300,   60},
    ImageSpec{"r/candy_small.png",            48,   48},
    ImageSpec{"r/back.png",                  110,   60},
    ImageSpec{"r/back_c.png",                110,   60},
    ImageSpec{"r/back_m.png",                110,   60},
    // Allies: one row of kAllyFrames cells; the base is one picture.
    ImageSpec{"r/tavi.png",                  384,   96},
    ImageSpec{"r/brisa.png",                 384,   96},
    ImageSpec{"r/oriel.png",                 384,   96},
    ImageSpec{"r/pimma.png",                 384,   96},
    ImageSpec{"r/dessa.png",                 384,   96},
    ImageSpec{"r/kova.png",                  384,   96},
    ImageSpec{"r/base.png",                  128,  128},
    // Enemies: three frames each, bosses one picture.
    ImageSpec{"r/kedama1-1.png",              56,   56},
    ImageSpec{"r/kedama1-2.png",              56,   56},
    ImageSpec{"r/kedama1-3.png",              56,   56},
    ImageSpec{"r/kedama2-1.png",              56,   56},
    ImageSpec{"r/kedama2-2.png",              56,   56},
    ImageSpec{"r/kedama2-3.png",              56,   56},
    ImageSpec{"r/kedama3-1.png",              56,   56},
    ImageSpec{"r/kedama3-2.png",              56,   56},
    ImageSpec{"r/kedama3-3.png",              56,   56},
    ImageSpec{"r/kedama4-1.png",              56,   56},
    ImageSpec{"r/kedama4-2.png",              56,   56},
    ImageSpec{"r/kedama4-3.png",              56,   56},
    ImageSpec{"r/kedama5-1.png",              56,   56},
    ImageSpec{"r/kedama5-2.png",              56,   56},
    ImageSpec{"r/kedama5-3.png",              56,   56},
    ImageSpec{"r/kedama_red1.png",            56,   56},
    ImageSpec{"r/kedama_red2.png",            56,   56},
    ImageSpec{"r/kedama_red3.png",            56,   56},
    ImageSpec{"r/kedama_black1.png",          56,   56},
    ImageSpec{"r/kedama_black2.png",          56,   56},
    ImageSpec{"r/kedama_black3.png",          56,   56},
    ImageSpec{"r/kedama_stealth1.png",        56,   56},
    ImageSpec{"r/kedama_stealth2.png",        56,   56},
    ImageSpec{"r/kedama_stealth3.png",        56,   56},
    ImageSpec{"r/kedama_big1.png",           140,  140},
    ImageSpec{"r/kedama_big2.png",           140,  140},
    ImageSpec{"r/kedama_big3.png",           140,  140},
    ImageSpec{"r/mob_faily1.png",             72,   72},
    ImageSpec{"r/mob_faily2.png",             72,   72},
    ImageSpec{"r/mob_faily3.png",             72,   72},
    ImageSpec{"r/mob_stealth1.png",           72,   72},
    ImageSpec{"r/mob_stealth2.png",           72,   72},
    ImageSpec{"r/mob_stealth3.png",           72,   72},
    ImageSpec{"r/mob_big1.png",              180,  180},
    ImageSpec{"r/mob_big2.png",              180,  180},
    ImageSpec{"r/mob_big3.png",              180,  180},
    ImageSpec{"r/gorm.png",                  180,  200},
    ImageSpec{"r/velk.png",                  180,  200},
    ImageSpec{"r/trudi.png",                 180,  200},
    ImageSpec{"r/hask.png",                  180,  200},
    // Shots and effect strips (cell 0 of a strip is never shown).
    ImageSpec{"r/ice.png",                    32,   16},
    ImageSpec{"r/bullet_cyan.png",            20,   20},
    ImageSpec{"r/bullet_green.png",           20,   20},
    ImageSpec{"r/bullet_orange.png",          20,   20},
    ImageSpec{"r/bullet_red.png",             20,   20},
    ImageSpec{"r/bullet_purple.png",          20,   20},
    ImageSpec{"r/bullet_blue.png",            20,   20},
    ImageSpec{"r/bullet_yellow.png",          20,   20},
    ImageSpec{"r/bullet_pink.png",            20,   20},
    ImageSpec{"r/hit.png",                   600,  100},
    ImageSpec{"r/heal.png",                 1500,  150},
    ImageSpec{"r/brave.png",                1500,  150},
    ImageSpec{"r/iced.png",                  120,  120},
};
// clang-format on

// Font files the build copies next to the images.
inline constexpr std::array<std::string_view, 2> kFontFiles = {"azuki.ttf", "r/azuki.ttf"};

constexpr const ImageSpec* findImage(std::string_view path) {
    for (const ImageSpec& spec : kImages) {
        if (spec.path == path) return &spec;
    }
    return nullptr;
}

}  // namespace artgen
