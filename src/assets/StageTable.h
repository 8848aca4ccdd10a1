#pragma once
#include <array>
#include <iterator>

#include "audio/SoundTable.h"
#include "assets/ButtonIds.h"
#include "stages/GameStageData.h"
#include "stages/StageScript.h"

// One row per stage of the game's own in play order: stage n (counted from 1)
// is row n - 1. The rows are the stage files of data/stages, read when the game
// is built (tools/stagegen), in the order of their names; the table's length is
// the game's one stage count. The stage select, the battle, the save record's
// cleared marks, the simulator, the art generator and the tests all read it.
struct Stage {
    const char* file;        // its file's name without ".stage": the generators' rows are keyed by it
    const char* name;        // in English, as the file writes it (tr gives the player's language)
    const char* story;       // under the preview, likewise
    int chapter;             // the stage select's page
    const char* background;  // the battlefield, 2048 x 768: it scrolls in battle and slides in as the preview
    int button;              // its button on the stage select
    MusicId music;           // its theme in battle
    MusicId bossMusic;       // from the moment its boss walks in
    StageGoal goal;          // its third star's goal
    std::array<const char*, 3> buttonImages;  // the button's picture: plain, clicked, hovered
    stage_script::Script script;              // its enemies
};

namespace stage_table_detail {
inline constexpr int ROWS = static_cast<int>(std::size(game_stage_data::ROWS));

template <std::size_t... I>
constexpr std::array<Stage, ROWS> rows(std::index_sequence<I...>) {
    return {Stage{game_stage_data::ROWS[I].file, game_stage_data::ROWS[I].name, game_stage_data::ROWS[I].story,
                  game_stage_data::ROWS[I].chapter, game_stage_data::ROWS[I].background, btn::stageButton(I),
                  musicNamed(game_stage_data::ROWS[I].music), musicNamed(game_stage_data::ROWS[I].bossMusic),
                  game_stage_data::ROWS[I].goal, game_stage_data::ROWS[I].buttonImages,
                  game_stage_data::ROWS[I].script}...};
}
}  // namespace stage_table_detail

inline constexpr std::array<Stage, stage_table_detail::ROWS> STAGES =
    stage_table_detail::rows(std::make_index_sequence<stage_table_detail::ROWS>{});

inline constexpr int STAGE_COUNT = static_cast<int>(std::size(STAGES));
static_assert(STAGE_COUNT >= 1, "the game has its stages: data/stages");

constexpr bool isStageNumber(int stage) { return stage >= 1 && stage <= STAGE_COUNT; }
// The row of stage n, 1 to STAGE_COUNT.
constexpr const Stage& stageRow(int stage) { return STAGES[stage - 1]; }
// The stage whose stage-select button this is, 0 for any other button.
constexpr int stageOfButton(int button) {
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (STAGES[i].button == button) return i + 1;
    return 0;
}
// The chapters run 1 to this.
constexpr int chapterCount() {
    int last = 1;
    for (const Stage& s : STAGES) last = s.chapter > last ? s.chapter : last;
    return last;
}
