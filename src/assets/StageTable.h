#pragma once
#include <iterator>

#include "audio/SoundTable.h"
#include "assets/ButtonIds.h"
#include "assets/TextureIds.h"

// One row per stage in play order: stage n (counted from 1) is row n - 1. The
// table's length is the game's one stage count; the stage select, the battle,
// the save record's cleared marks, the simulator, the art generator and the
// tests all read it. A stage's wave script is battle code: battle/WaveScripts.h
// keeps one per row, checked against this length.
inline constexpr int STORY_LINES = 4;

struct Stage {
    const char* background;          // the battlefield, 2048 x 768: it scrolls in battle
    int preview;                     // texture id of the same picture, which slides in on the stage select
    int button;                      // its button on the stage select
    MusicId music;                   // its theme in battle
    MusicId bossMusic;               // from the moment its boss walks in
    const char* story[STORY_LINES];  // under the preview; unused lines are empty
};

// clang-format off
inline constexpr Stage STAGES[] = {
    {"r/stage1.png", tex::STAGE_PREVIEW_1, btn::STAGE_1, MusicId::Stage1, MusicId::Stage1Boss,
     {"神社の鳥居前にかまくらを建ててみた！", "でもなんだか、いつもより神社の周りに毛玉が", "多いような...", ""}},
    {"r/stage2.png", tex::STAGE_PREVIEW_2, btn::STAGE_2, MusicId::Stage2, MusicId::Stage2Boss,
     {"ヴェロムに遊びに行こう！ここもなんだか", "毛玉がやたら多いね...", "半透明の敵はとても動きが早いから、うまく",
      "ルミエラを使って倒そう。"}},
    {"r/stage3.png", tex::STAGE_PREVIEW_3, btn::STAGE_3, MusicId::Stage3, MusicId::Stage3Boss,
     {"ヴェルクにちょっかいを出そう！", "...としたらやっぱり毛玉が浮いてる！", "それに今日のヴェルクはとっても攻撃的だ！",
      "サンダリオンはどうやって凌ごうかな"}},
    {"r/stage4.png", tex::STAGE_PREVIEW_4, btn::STAGE_4, MusicId::Stage4, MusicId::Stage4Boss,
     {"天界に遊びに行こう...やっぱり毛玉！", "こんどは視界いっぱいに広がってるよ！これは",
      "一体なんなんだろう...この数は正攻法だと", "押しつぶされちゃうな..."}},
    {"r/stage5.png", tex::STAGE_PREVIEW_5, btn::STAGE_5, MusicId::Stage5, MusicId::Stage5Boss,
     {"毛玉を押し分けハスクちゃんのところへ！", "さあヴォルタだ！", "それにしてもこの毛玉、本当にじゃまである", ""}},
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
