#pragma once
#include <iterator>

#include "audio/SoundTable.h"
#include "assets/ButtonIds.h"
#include "assets/TextureIds.h"
#include "text/Text.h"

// One row per stage in play order: stage n (counted from 1) is row n - 1. The
// table's length is the game's one stage count; the stage select, the battle,
// the save record's cleared marks, the simulator, the art generator and the
// tests all read it. A stage's wave script is battle code: battle/WaveScripts.h
// keeps one per row, checked against this length.
struct Stage {
    const char* background;  // the battlefield, 2048 x 768: it scrolls in battle
    int preview;             // texture id of the same picture, which slides in on the stage select
    int button;              // its button on the stage select
    MusicId music;           // its theme in battle
    MusicId bossMusic;       // from the moment its boss walks in
    const char* story;       // under the preview, in English (tr gives the player's language)
};

// clang-format off
inline constexpr Stage STAGES[] = {
    {"r/stage1.png", tex::STAGE_PREVIEW_1, btn::STAGE_1, MusicId::Stage1, MusicId::Stage1Boss,
     // TRANSLATORS: a story wraps by itself in its card (four lines); \n breaks a line where you want it.
     N_("We built a snow hut in front of the shrine gate! But somehow there seem to be more fuzzballs "
        "around the shrine than usual...")},
    {"r/stage2.png", tex::STAGE_PREVIEW_2, btn::STAGE_2, MusicId::Stage2, MusicId::Stage2Boss,
     N_("Let's go and play in Verom! There are an awful lot of fuzzballs here too... The see-through "
        "enemies are very fast, so beat them with Lumiera.")},
    {"r/stage3.png", tex::STAGE_PREVIEW_3, btn::STAGE_3, MusicId::Stage3, MusicId::Stage3Boss,
     N_("Let's go and tease Velk! ...and there are fuzzballs floating here too! And Velk is really "
        "fierce today! How do we hold out against Thundarion?")},
    {"r/stage4.png", tex::STAGE_PREVIEW_4, btn::STAGE_4, MusicId::Stage4, MusicId::Stage4Boss,
     N_("Let's go and play in the sky... fuzzballs again! This time they fill the whole view! What are "
        "they? There are so many that a head-on fight would crush us...")},
    {"r/stage5.png", tex::STAGE_PREVIEW_5, btn::STAGE_5, MusicId::Stage5, MusicId::Stage5Boss,
     N_("Push through the fuzzballs to Husk! Here comes Volta! These fuzzballs really are in the way.")},
};
// clang-format on

inline constexpr int STAGE_COUNT = static_cast<int>(std::size(STAGES));

constexpr bool isStageNumber(int stage) { return stage >= 1 && stage <= STAGE_COUNT; }
// The row of stage n, 1 to STAGE_COUNT.
constexpr const Stage& stageRow(int stage) { return STAGES[stage - 1]; }
// The stage whose stage-select button this is, 0 for any other button.
constexpr int stageOfButton(int button) {
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (STAGES[i].button == button) return i + 1;
    return 0;
}
