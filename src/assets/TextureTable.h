#pragma once

// Shared images by texture id, in the order they are loaded at start-up.
struct TextureEntry {
    int id;
    const char* path;
};

inline constexpr TextureEntry TEXTURE_TABLE[] = {
    // id   file
    {33, "r/ice.png"},
    {46, "r/bullet_blue.png"},
    {38, "r/bullet_cyan.png"},
    {39, "r/bullet_green.png"},
    {40, "r/bullet_orange.png"},
    {41, "r/bullet_red.png"},
    {45, "r/bullet_purple.png"},
    {154, "r/bullet_yellow.png"},
    {155, "r/bullet_pink.png"},
    {53, "r/hp_gauge_back.png"},
    {54, "r/hp_gauge_current.png"},
    {87, "r/hit.png"},
    {88, "r/heal.png"},
    {95, "r/card_tavi.png"},
    {96, "r/card_brisa.png"},
    {97, "r/card_oriel.png"},
    {98, "r/card_pimma.png"},
    {99, "r/card_dessa.png"},
    {100, "r/card_kova.png"},
    {101, "r/card_tavi_a.png"},
    {102, "r/card_brisa_a.png"},
    {103, "r/card_oriel_a.png"},
    {104, "r/card_pimma_a.png"},
    {105, "r/card_dessa_a.png"},
    {106, "r/card_kova_a.png"},
    {113, "r/effect_clear.png"},
    {114, "r/effect_lose.png"},
    {115, "r/tex_easy.png"},
    {116, "r/tex_normal.png"},
    {117, "r/tex_hard.png"},
    {118, "r/tex_lunatic.png"},
    {119, "r/stage1.png"},
    {120, "r/stage2.png"},
    {121, "r/stage3.png"},
    {122, "r/stage4.png"},
    {123, "r/stage5.png"},
    {124, "r/clear_easy.png"},
    {125, "r/clear_normal.png"},
    {126, "r/clear_hard.png"},
    {127, "r/clear_lunatic.png"},
    {128, "r/clear_easy_before.png"},
    {129, "r/clear_normal_before.png"},
    {130, "r/clear_hard_before.png"},
    {131, "r/clear_lunatic_before.png"},
    {134, "r/unskill.png"},
    {133, "r/iced.png"},
    {132, "r/brave.png"},
};
