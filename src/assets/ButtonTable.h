#pragma once

// Each button id with its normal, pressed and hover images. A null pressed or
// hover path means the normal image serves that state too.
struct ButtonEntry {
    int id;
    const char* normal;
    const char* pressed;
    const char* hover;
};

inline constexpr ButtonEntry BUTTON_TABLE[] = {
    // id  normal                    pressed                     hover
    {55, "", "", ""},  // invisible: its size is set to the whole screen
    {57, "r/menu_stage1.png", "r/menu_stage1_c.png", "r/menu_stage1_m.png"},
    {58, "r/menu_stage2.png", "r/menu_stage2_c.png", "r/menu_stage2_m.png"},
    {59, "r/menu_stage3.png", "r/menu_stage3_c.png", "r/menu_stage3_m.png"},
    {60, "r/menu_stage4.png", "r/menu_stage4_c.png", "r/menu_stage4_m.png"},
    {61, "r/menu_stage5.png", "r/menu_stage5_c.png", "r/menu_stage5_m.png"},
    {62, "r/easy.png", "r/easy_c.png", "r/easy_m.png"},
    {63, "r/normal.png", "r/normal_c.png", "r/normal_m.png"},
    {64, "r/hard.png", "r/hard_c.png", "r/hard_m.png"},
    {65, "r/lunatic.png", "r/lunatic_c.png", "r/lunatic_m.png"},
    {66, "r/proceed_to_candy.png", "r/proceed_to_candy_c.png", "r/proceed_to_candy_m.png"},
    {68, "r/tNom1.png", nullptr, nullptr},
    {69, "r/brisa1.png", nullptr, nullptr},
    {70, "r/oriel1.png", nullptr, nullptr},
    {71, "r/pimma1.png", nullptr, nullptr},
    {72, "r/dessa1.png", nullptr, nullptr},
    {73, "r/kova1.png", nullptr, nullptr},
    {74, "r/summon_tavi.png", "r/summon_tavi_c.png", "r/summon_tavi_m.png"},
    {75, "r/summon_brisa.png", "r/summon_brisa_c.png", "r/summon_brisa_m.png"},
    {76, "r/summon_pimma.png", "r/summon_pimma_c.png", "r/summon_pimma_m.png"},
    {77, "r/summon_kova.png", "r/summon_kova_c.png", "r/summon_kova_m.png"},
    {78, "r/summon_dessa.png", "r/summon_dessa_c.png", "r/summon_dessa_m.png"},
    {79, "r/summon_oriel.png", "r/summon_oriel_c.png", "r/summon_oriel_m.png"},
    {80, "r/nochara.png", nullptr, nullptr},
    {81, "r/speed_x2.png", nullptr, nullptr},
    {82, "r/speed_x1.png", nullptr, nullptr},
    {83, "r/back.png", "r/back_c.png", "r/back_m.png"},
    {107, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"},
    {108, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"},
    {109, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"},
    {110, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"},
    {111, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"},
    {112, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"},
};
