/*
 * Builds, at compile time, the table that says which images a button id is drawn with. Most rows
 * are written out by hand in PLAIN_BUTTONS; the key plates and the ally and stage buttons are
 * generated from their own tables, so their ids and pictures are not repeated here. The lambda
 * behind BUTTON_TABLE joins these sources into one array, and buttonRow looks an id up in it, as
 * ButtonList::create does directly. The check at the end stops the build when two rows share an id
 * or an id is negative, because lookups rely on both rules.
 */
#pragma once
#include <array>
#include <iterator>

#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "assets/StageTable.h"
#include "base/FindRow.h"

// Each button id with its normal, pressed and hover images. A null pressed or
// hover path means the normal image serves that state too.
struct ButtonEntry {
    // The key that lookups compare. It must be unique and not negative within BUTTON_TABLE. The
    // two shared looks below carry -1 instead, which never reaches the table because just their
    // image paths are copied.
    int id;
    // Also the fallback for the other two states, so it is the one path that must not be null.
    const char* normal;
    // Null for a button with a single picture, such as EMPTY_SLOT or an ally's portrait;
    // ButtonList::create then passes the normal path in its place.
    const char* pressed;
    // Falls back to the normal image separately from pressed, so a row may give one of the two and
    // leave the other null.
    const char* hover;
};

// clang-format off
inline constexpr ButtonEntry PLAIN_BUTTONS[] = {
    // id                 normal                      pressed                       hover
    {btn::FULL_SCREEN,    "",                         "",                           ""},  // sized to the screen
    {btn::EASY,           "r/easy.png",               "r/easy_c.png",               "r/easy_m.png"},
    {btn::NORMAL,         "r/normal.png",             "r/normal_c.png",             "r/normal_m.png"},
    {btn::HARD,           "r/hard.png",               "r/hard_c.png",               "r/hard_m.png"},
    {btn::LUNATIC,        "r/lunatic.png",            "r/lunatic_c.png",            "r/lunatic_m.png"},
    {btn::CANDY_PAGE,     "r/proceed_to_candy.png",   "r/proceed_to_candy_c.png",   "r/proceed_to_candy_m.png"},
    {btn::EMPTY_SLOT,     "r/nochara.png",            nullptr,                      nullptr},
    {btn::SPEED_X2,       "r/speed_x2.png",           nullptr,                      nullptr},
    {btn::SPEED_X1,       "r/speed_x1.png",           nullptr,                      nullptr},
    {btn::BACK,           "r/back.png",               "r/back_c.png",               "r/back_m.png"},
    {btn::RESUME,         "r/flow_resume.png",        "r/flow_resume_c.png",        "r/flow_resume_m.png"},
    {btn::RETRY,          "r/flow_retry.png",         "r/flow_retry_c.png",         "r/flow_retry_m.png"},
    {btn::OPTIONS,        "r/flow_options.png",       "r/flow_options_c.png",       "r/flow_options_m.png"},
    {btn::STAGE_SELECT,   "r/flow_stages.png",        "r/flow_stages_c.png",        "r/flow_stages_m.png"},
    {btn::CONFIRM_YES,    "r/flow_yes.png",           "r/flow_yes_c.png",           "r/flow_yes_m.png"},
    {btn::CONFIRM_NO,     "r/flow_no.png",            "r/flow_no_c.png",            "r/flow_no_m.png"},
    {btn::NEXT_STAGE,     "r/flow_next.png",          "r/flow_next_c.png",          "r/flow_next_m.png"},
    {btn::ENDING,         "r/flow_ending.png",        "r/flow_ending_c.png",        "r/flow_ending_m.png"},
    {btn::DAILY_PLAY,     "r/flow_daily.png",         "r/flow_daily_c.png",         "r/flow_daily_m.png"},
    {btn::DAILY_EXPORT,   "r/flow_export.png",        "r/flow_export_c.png",        "r/flow_export_m.png"},
    {btn::PAUSE,          "r/pause.png",              "r/pause_c.png",              "r/pause_m.png"},
    {btn::REPLAYS,          "r/replays.png",        "r/replays_c.png",        "r/replays_m.png"},
    {btn::WATCH_REPLAY,     "r/watch_replay.png",   "r/watch_replay_c.png",   "r/watch_replay_m.png"},
    {btn::SHOW_STATS,       "r/show_stats.png",     "r/show_stats_c.png",     "r/show_stats_m.png"},
    {btn::PLAY_X1,          "r/play_x1.png",        "r/play_x1_c.png",        "r/play_x1_m.png"},
    {btn::PLAY_X2,          "r/play_x2.png",        "r/play_x2_c.png",        "r/play_x2_m.png"},
    {btn::PLAY_X4,          "r/play_x4.png",        "r/play_x4_c.png",        "r/play_x4_m.png"},
    {btn::PLAY_PAUSE,       "r/play_pause.png",     "r/play_pause_c.png",     "r/play_pause_m.png"},
    {btn::CANDY_PREVIOUS,   "r/replays_prev.png",   "r/replays_prev_c.png",   "r/replays_prev_m.png"},
    {btn::CANDY_NEXT,       "r/replays_next.png",   "r/replays_next_c.png",   "r/replays_next_m.png"},
    {btn::OPT_KEYS_PREVIOUS, "r/replays_prev.png",  "r/replays_prev_c.png",   "r/replays_prev_m.png"},
    {btn::OPT_KEYS_NEXT,     "r/replays_next.png",  "r/replays_next_c.png",   "r/replays_next_m.png"},
    {btn::REPLAYS_PREVIOUS, "r/replays_prev.png",   "r/replays_prev_c.png",   "r/replays_prev_m.png"},
    {btn::REPLAYS_NEXT,     "r/replays_next.png",   "r/replays_next_c.png",   "r/replays_next_m.png"},
    {btn::ACHIEVEMENTS,          "r/achievements.png",   "r/achievements_c.png",   "r/achievements_m.png"},
    {btn::ACHIEVEMENTS_PREVIOUS, "r/replays_prev.png",   "r/replays_prev_c.png",   "r/replays_prev_m.png"},
    {btn::ACHIEVEMENTS_NEXT,     "r/replays_next.png",   "r/replays_next_c.png",   "r/replays_next_m.png"},
    {btn::REPLAY_START,     "r/replay_start.png",   "r/replay_start_c.png",   "r/replay_start_m.png"},
    {btn::OPT_TAB_GENERAL, "r/opt_tab.png", "r/opt_tab_c.png", "r/opt_tab_m.png"},
    {btn::OPT_TAB_CONTROLS, "r/opt_tab.png", "r/opt_tab_c.png", "r/opt_tab_m.png"},
    {btn::OPT_TAB_LANGUAGE, "r/opt_tab.png", "r/opt_tab_c.png", "r/opt_tab_m.png"},
    {btn::OPT_TAB_ACCESS, "r/opt_tab.png", "r/opt_tab_c.png", "r/opt_tab_m.png"},
    {btn::OPT_ACCESS + 0, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_ACCESS + 1, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_ACCESS + 2, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_MUTE, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_FULLSCREEN, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_SIZE + 0, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_SIZE + 1, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    {btn::OPT_SIZE + 2, "r/opt_plate.png", "r/opt_plate_c.png", "r/opt_plate_m.png"},
    // every language's plate: buttonRow gives this row for each of them
    {btn::OPT_LANGUAGE, "r/opt_language.png", "r/opt_language_c.png", "r/opt_language_m.png"},
    {btn::OPT_START_OVER, "r/opt_danger.png", "r/opt_danger_c.png", "r/opt_danger_m.png"},
    {btn::OPT_DEFAULTS, "r/opt_tab.png", "r/opt_tab_c.png", "r/opt_tab_m.png"},
    {btn::REPLAY_ROW + 0,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 1,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 2,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 3,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 4,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 5,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 6,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 7,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 8,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_ROW + 9,   "r/replay_row.png",     "r/replay_row_c.png",     "r/replay_row_m.png"},
    {btn::REPLAY_KEEP + 0,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 1,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 2,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 3,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 4,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 5,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 6,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 7,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 8,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_KEEP + 9,  "r/replay_keep.png",    "r/replay_keep_c.png",    "r/replay_keep_m.png"},
    {btn::REPLAY_DELETE + 0,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 1,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 2,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 3,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 4,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 5,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 6,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 7,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 8,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::REPLAY_DELETE + 9,  "r/replay_delete.png",  "r/replay_delete_c.png",  "r/replay_delete_m.png"},
    {btn::STAGES_PREVIOUS,  "r/replays_prev.png",   "r/replays_prev_c.png",   "r/replays_prev_m.png"},
    {btn::STAGES_NEXT,      "r/replays_next.png",   "r/replays_next_c.png",   "r/replays_next_m.png"},
    {btn::CUSTOM_STAGE + 0, "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::CUSTOM_STAGE + 1, "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::CUSTOM_STAGE + 2, "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::CUSTOM_STAGE + 3, "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::CUSTOM_STAGE + 4, "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::ENDLESS_FIELD,      "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::ENDLESS_DIFFICULTY, "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
    {btn::ENDLESS_START,      "r/menu_stage_custom.png", "r/menu_stage_custom_c.png", "r/menu_stage_custom_m.png"},
};
// clang-format on

// Every ally's skill button looks the same.
inline constexpr ButtonEntry SKILL_BUTTON_LOOK = {-1, "r/skillok.png", "r/skillok_c.png", "r/skillok_m.png"};

// The controls tab's plates all look the same.
inline constexpr ButtonEntry KEY_PLATE_LOOK = {-1, "r/opt_key_row.png", "r/opt_key_row_c.png", "r/opt_key_row_m.png"};

// The plain buttons, the controls tab's plates, then each ally's portrait,
// summon card and skill button, in the ally table's order, then each stage's
// button with its file's pictures.
inline constexpr auto BUTTON_TABLE = [] {
    // The size has to equal the number of rows written below: each ally adds three, so 4 allies
    // would take 12 places. One write too many would index past the end, which a constant
    // expression may not do, so the build fails. Places left unfilled keep the zeros from the
    // empty braces, that is id 0 and null paths, and two of them would already fail the check for
    // distinct ids.
    std::array<ButtonEntry, std::size(PLAIN_BUTTONS) + btn::OPT_KEY_PLATES + 3 * ALLY_COUNT + STAGE_COUNT> rows{};
    // The next free place, carried through all four loops. Each loop goes on where the previous
    // one stopped, so the order of the loops is the order of the table.
    std::size_t at = 0;
    // The hand-written rows go first, so each keeps the index it has in PLAIN_BUTTONS.
    for (const ButtonEntry& row : PLAIN_BUTTONS) rows[at++] = row;
    // The plates take consecutive ids from OPT_KEY_ROW on: with 3 plates they would be OPT_KEY_ROW
    // + 0, + 1 and + 2. Raising OPT_KEY_PLATES therefore claims further ids, which no other button
    // may use.
    for (int plate = 0; plate < btn::OPT_KEY_PLATES; ++plate)
        rows[at++] = {btn::OPT_KEY_ROW + plate, KEY_PLATE_LOOK.normal, KEY_PLATE_LOOK.pressed, KEY_PLATE_LOOK.hover};
    // A new row in ALLIES gets its three buttons here without further work, as long as ALLY_COUNT
    // counts it and its three ids are not used elsewhere.
    for (const Ally& ally : ALLIES) {
        // A reference is enough: what the rows copy are pointers to the paths, not the text
        // itself.
        const AllyImages& images = ally.images;
        // A portrait has one picture, and the two nulls make it serve the pressed and hover states
        // as well.
        rows[at++] = {ally.portrait, images.portrait, nullptr, nullptr};
        // The card's pictures are stored in the order normal, pressed, hover. The first one is
        // also the path by which PictureWords.cpp recognises whose card it is drawing, so it
        // should differ from ally to ally.
        rows[at++] = {ally.card, images.card[0], images.card[1], images.card[2]};
        // The pictures are shared but the id is the ally's own, so a click on the button still
        // tells which ally it belongs to.
        rows[at++] = {ally.skillButton, SKILL_BUTTON_LOOK.normal, SKILL_BUTTON_LOOK.pressed, SKILL_BUTTON_LOOK.hover};
    }
    // The stage's pictures follow the same order as a card's: normal, pressed, hover. STAGE_COUNT
    // has to match the number of rows in STAGES, for the same reason as the ally count.
    for (const Stage& stage : STAGES)
        rows[at++] = {stage.button, stage.buttonImages[0], stage.buttonImages[1], stage.buttonImages[2]};
    // The lambda is called on the spot and its result is a constant, so the program does no work
    // at start-up and the rows cannot change while it runs.
    return rows;
}();

// The button's row, or null for an id without one.
constexpr const ButtonEntry* buttonRow(int id) {
    // Both ends are left out: OPT_LANGUAGE already has its own row, and OPT_LANGUAGE_END is one
    // past the last language. If the end were OPT_LANGUAGE + 4, then + 1, + 2 and + 3 would be
    // turned into OPT_LANGUAGE, while + 4 would be looked up as it is.
    if (id > btn::OPT_LANGUAGE && id < btn::OPT_LANGUAGE_END) id = btn::OPT_LANGUAGE;
    // For a language's plate the row found carries the id OPT_LANGUAGE, not the id asked for, so a
    // caller that needs the plate's own id must keep it.
    return findRow(BUTTON_TABLE, &ButtonEntry::id, id);
}

// A layer's "no button" is -1 and the first row of an id wins, so ids are
// not negative and each has one row.
constexpr bool buttonIdsAreDistinct() {
    // Compares every row with every row. The cost grows with the square of the table's size, but
    // it is paid by the compiler and not by the game.
    for (const ButtonEntry& a : BUTTON_TABLE) {
        // Layer::clickedButton and Layer::hoveredButton return -1 for no button, so a real button
        // with that id could not be told from a miss.
        if (a.id < 0) return false;
        // Counts the rows that share a's id. The row also meets itself in the inner loop, so a
        // unique id ends at 1, not 0.
        int rows = 0;
        // Each comparison adds 0 or 1. With the ids 5, 7, 5 the first row counts 2.
        for (const ButtonEntry& b : BUTTON_TABLE) rows += a.id == b.id;
        // More than one match means that a lookup by this id would never reach the later row.
        if (rows != 1) return false;
    }
    // Reached when each row has been compared with the whole table and none has failed.
    return true;
}
// Covers the generated rows too, so an ally or stage whose button id clashes with a plain button's
// stops the build here.
static_assert(buttonIdsAreDistinct());
