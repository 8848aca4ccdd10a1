#pragma once
#include "assets/ButtonIds.h"
#include "assets/TextureIds.h"
#include "assets/PictureWords.h"
#include "assets/TextBoxes.h"
#include "platform/Screen.h"
#include "text/Text.h"

// Where the menu pages put their buttons and texts.

// The menu's pages.
constexpr int PAGE_TITLE = 0;
constexpr int PAGE_STAGES = 1;
constexpr int PAGE_CANDY = 2;

// The speaker (mute) button: the title page's top-right corner, and on the stage
// select between the difficulty banner and the candy counter.
constexpr int SPEAKER_TITLE_X = 952, SPEAKER_TITLE_Y = 16;
constexpr int SPEAKER_STAGES_X = 532, SPEAKER_STAGES_Y = 28;

// Stage select: one button per row of the stage table, stacked from the top;
// once a column is full down to the screen's bottom the next starts to its right.
constexpr int STAGE_BUTTON_W = 280, STAGE_BUTTON_H = 100;  // its pictures' size
constexpr int STAGE_BUTTON_X = 30;
constexpr int STAGE_BUTTON_Y = 195;
constexpr int STAGE_BUTTON_STEP = 110;
constexpr int STAGE_COLUMN_STEP = 360;
constexpr int STAGE_TRAY_ROWS = (SCREEN_HEIGHT - STAGE_BUTTON_Y) / STAGE_BUTTON_STEP;

static_assert(STAGE_TRAY_ROWS == btn::CUSTOM_STAGE_SLOTS, "a page of the stage select has a button id for each place");

// Above the tray, right of its title: the page turners with the page's name between them.
constexpr int STAGE_PAGE_PREVIOUS_X = 306, STAGE_PAGE_NEXT_X = 530, STAGE_PAGE_TURNER_Y = 112;
constexpr int STAGE_PAGE_NAME_X = 376, STAGE_PAGE_NAME_Y = 124;
// A won chapter's ending button, between the preview and the story card.
constexpr int ENDING_BUTTON_X = 790, ENDING_BUTTON_Y = 460;

struct TraySpot {
    int x, y;
};
// Where the button of the stage with this index (0 for stage 1) stands; its
// cleared marks keep their places beside it.
constexpr TraySpot stageButtonSpot(int index) {
    return {STAGE_BUTTON_X + STAGE_COLUMN_STEP * (index / STAGE_TRAY_ROWS),
            STAGE_BUTTON_Y + STAGE_BUTTON_STEP * (index % STAGE_TRAY_ROWS)};
}

// The middle of the stage button at that place, where a click lands.
constexpr TraySpot stageButtonMiddle(int index) {
    return {stageButtonSpot(index).x + STAGE_BUTTON_W / 2, stageButtonSpot(index).y + STAGE_BUTTON_H / 2};
}

// The four cleared marks beside each stage button, one per difficulty: a medal with
// the difficulty's mark, which the game writes on its disc in the player's language.
struct ClearedMark {
    int clearedTexture;  // texture id once cleared at that difficulty
    int beforeTexture;   // texture id before
    int x;
    int y;             // for stage 1; a further stage's moves with its button
    const char* mark;  // in English; tr gives the player's language
};
inline constexpr ClearedMark CLEARED_MARKS[4] = {
    // TRANSLATORS: EASY's mark on a medal beside a stage's button: one letter or two.
    {tex::CLEARED_EASY, tex::NOT_CLEARED_EASY, 318, 200, N_("E")},
    // TRANSLATORS: NORMAL's mark on a medal beside a stage's button: one letter or two.
    {tex::CLEARED_NORMAL, tex::NOT_CLEARED_NORMAL, 350, 200, N_("N")},
    // TRANSLATORS: HARD's mark on a medal beside a stage's button: one letter or two.
    {tex::CLEARED_HARD, tex::NOT_CLEARED_HARD, 318, 240, N_("H")},
    // TRANSLATORS: LUNATIC's mark on a medal beside a stage's button: one letter or two.
    {tex::CLEARED_LUNATIC, tex::NOT_CLEARED_LUNATIC, 350, 240, N_("L")},
};
// A mark's words on its medal: the middle of the disc from the picture's top-left,
// light on a cleared medal's dark disc (the row's look), dark on the pale one of a
// stage not cleared yet; each thickened by a rim of its own colour, so that its
// strokes reach their full colour.
inline constexpr PictureWords CLEAR_MARK_WORDS{
    "", nullptr, textbox::CLEAR_MARK, 15, 16, true, 0, {rgb(255, 255, 255), rgb(255, 255, 255), 1}, fontsize::PX12};
inline constexpr TextLook BEFORE_MARK_LOOK{rgb(72, 76, 112), rgb(72, 76, 112), 1};

// Candy page: the allies' rows are laid out in CandyRows.h.

// Candy page: the difficulty buttons with the line under each.
struct DifficultyRow {
    int button;
    int y;
    const char* name;
    const char* hint;  // in English; tr gives the player's language
    int hintY;
};
inline constexpr DifficultyRow DIFFICULTY_ROWS[4] = {
    // button     y    name       hint                       hintY
    {btn::EASY, 280, N_("EASY"), N_("Start here!"), 345},
    {btn::NORMAL, 405, N_("NORMAL"), N_("Enemies 1.5x as strong. Tough!"), 470},
    {btn::HARD, 530, N_("HARD"), N_("Enemies 3x as strong. Hard going!"), 595},
    {btn::LUNATIC, 655, N_("LUNATIC"), N_("Enemies 8x as strong. Good luck!"), 720},
};
constexpr int DIFFICULTY_BUTTON_X = 550;
constexpr int DIFFICULTY_HINT_X = 570;
