#pragma once
#include "assets/StagePreviewLayout.h"
#include "assets/TextBox.h"

// The box of every text a screen draws, in one place: the screens draw in them and
// the catalogues' fit test measures each sentence, in every language, against its box.
namespace textbox {
// clang-format off
//                                          width lines step font
// Stage select: the story under the sliding preview.
inline constexpr TextBox STAGE_GOAL         {STORY_CARD.right - 16 - STORY_TEXT_X, 1, 0, fontsize::PX16};
inline constexpr TextBox STAGE_STORY        {STORY_CARD.right - 16 - STORY_TEXT_X, 4, STORY_LINE_STEP, fontsize::PX24, 5, true};
// Stage select: a stage's name on its button, under its number (StagePlateWords.h); a
// player's stage's on its plain plate, right of where a record goes.
inline constexpr TextBox STAGE_BUTTON_NAME  {172,  1,    0,   fontsize::PX24};
inline constexpr TextBox STAGE_NAME         {160,  3,    26,  fontsize::PX24};
inline constexpr int STAGE_NAME_X = 110;  // from the button's left
// Stage select: a difficulty's mark on its medal beside a stage's button.
inline constexpr TextBox CLEAR_MARK         {22,   1,    0,   fontsize::PX16};
// Stage select: the page's name between its turners, and what a Custom page says.
inline constexpr TextBox STAGE_PAGE_NAME    {144,  1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox CUSTOM_PAGE_NOTE   {330,  8,    24,  fontsize::PX16};
// A chapter's ending: its title and the thanks, the story's close, the credits' lines.
inline constexpr TextBox ENDING_TITLE       {900,  1,    0,   fontsize::PX48};
inline constexpr TextBox ENDING_CLOSE       {800,  6,    44,  fontsize::PX32};
inline constexpr TextBox CREDIT_PART        {900,  1,    0,   fontsize::PX24};
inline constexpr TextBox CREDIT_WHO         {900,  1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox CREDIT_FONTS       {960,  1,    0,   fontsize::PX16, 0, true};
// Stage select: what opens a chapter, over its empty tray.
inline constexpr TextBox LOCKED_CHAPTER     {240,  8,    34,  fontsize::PX24, 12};
// Stage select, the Daily page: the tray's lines (the stage's name larger), each
// ally's level in a column of two, and on the card the best, the days in a row and
// what the export said.
inline constexpr TextBox DAILY_LINE         {340,  1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox DAILY_STAGE        {340,  2,    36,  fontsize::PX32, 0, true};
inline constexpr TextBox DAILY_HINT         {340,  2,    28,  fontsize::PX24};
inline constexpr TextBox DAILY_LEVEL        {160,  1,    0,   fontsize::PX24};
inline constexpr TextBox DAILY_LEVEL_SMALL  {160,  1,    0,   fontsize::PX16};
inline constexpr TextBox DAILY_CARD         {STORY_CARD.right - 16 - STORY_TEXT_X, 2, 30, fontsize::PX24, 0, true};
inline constexpr TextBox DAILY_NOTE         {STORY_CARD.right - 16 - STORY_TEXT_X, 3, 20, fontsize::PX16, 0, true};
// Candy page.
inline constexpr TextBox DIFFICULTY_HINT    {440, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox CURRENT_DIFFICULTY {444, 1,    0,   fontsize::PX32};
inline constexpr TextBox CANDY_ROW_LEVEL    {340, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox CANDY_ROW_ROLE     {352, 1,    0,   fontsize::PX16, 0, true};
inline constexpr TextBox SKILL_TIP_NAME     {488, 1,    0,   fontsize::PX24};
inline constexpr TextBox SKILL_TIP_TEXT     {488, 2,    17,  fontsize::PX16};
inline constexpr TextBox MENU_KEYS          {976, 1,    0,   fontsize::PX16, 2, true};
inline constexpr TextBox CANDY_CAPTION      {560, 1,    0,   fontsize::PX24};
inline constexpr TextBox PREVIEW_PROMPT     {560, 1,    0,   fontsize::PX24, 2};
// Battle.
inline constexpr TextBox CUT_IN_NAME        {960, 1,    0,   fontsize::PX64};
inline constexpr TextBox CUT_IN_TEXT        {954, 2,    40,  fontsize::PX32};
inline constexpr TextBox MAGIC_READOUT      {350, 1,    0,   fontsize::PX48, 0, true};
inline constexpr TextBox WAVE_WARNING       {712, 1,    0,   fontsize::PX48};
inline constexpr TextBox ENDLESS_WAVE       {180, 1,    0,   fontsize::PX24};  // an endless battle's wave, left of what comes next
inline constexpr TextBox ENDLESS_NEXT       {110, 1,    0,   fontsize::PX16};
inline constexpr TextBox FOE_NAME           {900, 1,    0,   fontsize::PX32};  // the band naming a foe
inline constexpr TextBox FOE_LINE           {960, 1,    0,   fontsize::PX24};
inline constexpr TextBox PAUSE_TITLE        {620, 1,    0,   fontsize::PX64};
inline constexpr TextBox PAUSE_KEY          {380, 1,    0,   fontsize::PX24};
inline constexpr TextBox PAUSE_QUESTION     {700, 1,    0,   fontsize::PX32, 2};
inline constexpr TextBox PAUSE_WARNING      {700, 1,    0,   fontsize::PX24};
inline constexpr TextBox HINT_WIDE          {396, 1,    0,   fontsize::PX24, 2};  // the bubbles at the left
inline constexpr TextBox HINT_NARROW        {338, 1,    0,   fontsize::PX24, 2};  // the one over the skills
inline constexpr TextBox HINT_FOOTER        {338, 1,    0,   fontsize::PX16, 2};
// Results.
inline constexpr TextBox CLEAR_CANDY        {904, 1,    0,   fontsize::PX32, 0, true};
inline constexpr TextBox CLEAR_STARS        {904, 1,    0,   fontsize::PX16};  // between the candy line and FRIENDS
inline constexpr TextBox CLEAR_LEVEL        {118, 1,    0,   fontsize::PX16, 2, true};
inline constexpr TextBox CLEAR_NEW_SKILL    {118, 2,    17,  fontsize::PX16, 0, true};  // under a level line reaching 10
inline constexpr TextBox GAME_OVER_LINE     {840, 1,    0,   fontsize::PX32};
inline constexpr TextBox RESULT_CAPTION     {800, 1,    0,   fontsize::PX32};  // under VICTORY! and GAME OVER
inline constexpr TextBox RESULT_TITLE       {340, 1,    0,   fontsize::PX32, 0, true};
inline constexpr TextBox RESULT_LINE        {350, 1,    0,   fontsize::PX16, 0, true};
inline constexpr TextBox RESULT_GRAPH_MAGIC {66,  1,    0,   fontsize::PX16};  // before the hut's key
inline constexpr TextBox RESULT_GRAPH_HUT   {300, 1,    0,   fontsize::PX16};
inline constexpr TextBox RESULT_GRAPH_KEY   {130, 1,    0,   fontsize::PX16, 0, true};  // the wave's and boss's marks
inline constexpr TextBox RESULT_GRAPH_TIME  {72,  1,    0,   fontsize::PX16, 0, true};  // under the time axis' ticks
inline constexpr TextBox RECORD_LINE        {720, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox STAGE_RECORD       {110, 1,    0,   fontsize::PX16, 2};
// Achievements: the page's title and page count, a cell's name and its line under
// it (the day won or what to do, as wide as the cell's text), the announcement's
// heading and name beside its badge.
inline constexpr TextBox ACHIEVEMENTS_TITLE {600, 1,    0,   fontsize::PX32, 0, true};
inline constexpr TextBox ACHIEVEMENTS_PAGE  {120, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox ACHIEVEMENT_NAME   {340, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox ACHIEVEMENT_LINE   {340, 2,    22,  fontsize::PX16, 0, true};
inline constexpr TextBox ACHIEVEMENT_TOAST_HEAD {300, 1, 0,  fontsize::PX16, 0, true};
inline constexpr TextBox ACHIEVEMENT_TOAST_NAME {300, 1, 0,  fontsize::PX24, 0, true};
// Replays.
inline constexpr TextBox REPLAYS_TITLE      {600, 1,    0,   fontsize::PX32};
inline constexpr TextBox REPLAYS_EMPTY      {800, 1,    0,   fontsize::PX24};
inline constexpr TextBox REPLAY_ROW         {588, 1,    0,   fontsize::PX16, 0, true};  // up to its keep button
inline constexpr TextBox REPLAY_KEPT        {100, 1,    0,   fontsize::PX16, 0, true};
inline constexpr TextBox REPLAY_PROBLEM     {880, 1,    0,   fontsize::PX16};
inline constexpr TextBox PLAYBACK_BAR       {780, 1,    0,   fontsize::PX16};
inline constexpr TextBox PLAYBACK_NOTE      {760, 2,    30,  fontsize::PX16, 0, true};
// The options page, inside its paper (right edge 964): its labels left of the plates,
// the words on a plate (180 wide, from 30 in), on a tab or its defaults button (200,
// from 40), on the start-over button (220, from 40), a key row's action and key (410,
// the key from 210), the notes.
inline constexpr TextBox OPTIONS_LABEL      {270, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox OPTIONS_PLATE      {140, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox OPTIONS_LANGUAGE   {232, 1,    0,   fontsize::PX24, 0, true};  // a language's own name on its plate (260)
inline constexpr int OPTIONS_LANGUAGE_X = 20;  // from the plate's left, right of its mark
inline constexpr TextBox OPTIONS_ACCESS_NOTE {840, 1,   0,   fontsize::PX16};  // under an access option's row
inline constexpr TextBox OPTIONS_TAB        {172, 1,    0,   fontsize::PX24, 0, true};
inline constexpr int OPTIONS_TAB_X = 16;  // from the tab's left
inline constexpr TextBox OPTIONS_DANGER     {170, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox OPTIONS_ACTION     {206, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox OPTIONS_KEY        {192, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox OPTIONS_BESIDE     {300, 1,    0,   fontsize::PX24, 0, true};  // right of the start-over button, clear of the frame
inline constexpr TextBox OPTIONS_KEYS_HINT  {636, 1,    0,   fontsize::PX24, 0, true};  // right of the defaults button
inline constexpr TextBox OPTIONS_QUESTION   {656, 1,    0,   fontsize::PX32, 0, true};
inline constexpr TextBox OPTIONS_WARNING    {656, 1,    0,   fontsize::PX24, 0, true};
inline constexpr TextBox OPTIONS_NOTE       {864, 1,    0,   fontsize::PX24, 2, true};
// The pad's legend on the controls page: the words right of each glyph, up to the next
// column's glyph (175 apart), and in the last column up to the legend's edge.
inline constexpr TextBox PAD_LEGEND_WORDS   {125, 1,    18,  fontsize::PX16, 2};
inline constexpr TextBox PAD_LEGEND_LAST    {115, 1,    18,  fontsize::PX16, 2};
// clang-format on
}  // namespace textbox
