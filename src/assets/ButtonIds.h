#pragma once

// Ids of the buttons (ButtonTable.h). A layer reports the id of the button
// clicked, -1 for none.
namespace btn {
inline constexpr int FULL_SCREEN = 55;  // invisible, over the whole screen
// The stage select's buttons, one per row of the stage table: the first five
// stages' ids are the five-stage game's, every further stage's from LATER_STAGE on.
inline constexpr int STAGE_1 = 57;
inline constexpr int FIRST_STAGES = 5;
inline constexpr int LATER_STAGE = 1000;
// The buttons of a Custom page's players' stages, one per place on the page
// (MenuTables.h lays them out), and the stage select's page turners.
inline constexpr int CUSTOM_STAGE = 1900;  // to 1904
inline constexpr int CUSTOM_STAGE_SLOTS = 5;
inline constexpr int STAGES_PREVIOUS = 1910;
inline constexpr int STAGES_NEXT = 1911;
// The Daily page's: play today's battle, export its best replay.
inline constexpr int DAILY_PLAY = 1920;
inline constexpr int DAILY_EXPORT = 1921;
// The endless page's plates: its field, its difficulty and the start.
inline constexpr int ENDLESS_FIELD = 1930;
inline constexpr int ENDLESS_DIFFICULTY = 1931;
inline constexpr int ENDLESS_START = 1932;
constexpr int stageButton(int index) {
    return index < FIRST_STAGES ? STAGE_1 + index : LATER_STAGE + index - FIRST_STAGES;
}
inline constexpr int EASY = 62;
inline constexpr int NORMAL = 63;
inline constexpr int HARD = 64;
inline constexpr int LUNATIC = 65;
inline constexpr int CANDY_PAGE = 66;
// The candy page's arrows, once its allies fill more than one page.
inline constexpr int CANDY_PREVIOUS = 250;
inline constexpr int CANDY_NEXT = 251;
inline constexpr int BACK = 83;

// The allies' portraits (on the candy page, which buy levels), summon cards and
// skill buttons are the ally table's (assets/AllyTable.h), any free ids.

// The battle panel: the empty slot, the speeds.
inline constexpr int EMPTY_SLOT = 80;  // drawn where an unrecruited card would be
inline constexpr int SPEED_X2 = 81;
inline constexpr int SPEED_X1 = 82;
inline constexpr int PAUSE = 84;  // beside the speeds; not part of the panel

// Replays: the way in from the menu, the result pages' watch and statistics,
// the playback's controls and the replays page's rows (a watch and a keep
// button per row, ten rows a page).
inline constexpr int REPLAYS = 260;
inline constexpr int WATCH_REPLAY = 261;
inline constexpr int SHOW_STATS = 262;
inline constexpr int PLAY_X1 = 263;
inline constexpr int PLAY_X2 = 264;
inline constexpr int PLAY_X4 = 265;
inline constexpr int PLAY_PAUSE = 266;
inline constexpr int REPLAYS_PREVIOUS = 267;
inline constexpr int REPLAYS_NEXT = 268;
inline constexpr int REPLAY_START = 269;
inline constexpr int REPLAY_ROWS = 10;
inline constexpr int REPLAY_ROW = 270;     // to 279
inline constexpr int REPLAY_KEEP = 280;    // to 289
inline constexpr int REPLAY_DELETE = 340;  // to 349
// The pause menu and the result scenes' ways on: resume, play the stage again,
// the options page, back to the stage select, and the answers to "are you sure?".
inline constexpr int RESUME = 290;
inline constexpr int RETRY = 291;
inline constexpr int OPTIONS = 292;
inline constexpr int STAGE_SELECT = 293;
inline constexpr int CONFIRM_YES = 294;
inline constexpr int CONFIRM_NO = 295;
inline constexpr int NEXT_STAGE = 296;  // the victory page's way on to the stage after
// The options page: its two tabs, the choices of the general tab (each a plate
// the page writes its choice on), start over, and the controls tab's rows.
inline constexpr int OPT_TAB_GENERAL = 300;
inline constexpr int OPT_TAB_CONTROLS = 301;
inline constexpr int OPT_MUTE = 302;
inline constexpr int OPT_FULLSCREEN = 303;
inline constexpr int OPT_SIZE = 304;  // to 306: 1x, 1.5x, 2x
inline constexpr int OPT_SIZES = 3;
inline constexpr int OPT_START_OVER = 309;
inline constexpr int OPT_DEFAULTS = 310;
// The controls tab's plates: the buttons of one page of its actions, and its arrows.
inline constexpr int OPT_KEY_ROW = 320;  // to 337
inline constexpr int OPT_KEY_PLATES = 18;
inline constexpr int OPT_KEYS_PREVIOUS = 311;
inline constexpr int OPT_KEYS_NEXT = 312;
inline constexpr int OPT_TAB_LANGUAGE = 313;
inline constexpr int OPT_TAB_ACCESS = 314;
// The access tab's three switches: fewer flashes, larger text, a clearer focus ring.
inline constexpr int OPT_ACCESS = 315;  // to 317
inline constexpr int OPT_ACCESS_ROWS = 3;
// Achievements: the way in from the stage select and the page's turners.
inline constexpr int ACHIEVEMENTS = 470;
inline constexpr int ACHIEVEMENTS_PREVIOUS = 471;
inline constexpr int ACHIEVEMENTS_NEXT = 472;
// The stage select: a chapter's ending, seen again.
inline constexpr int ENDING = 480;
// One plate per row of the language table (text/Languages.h), in its order, on a
// range of their own.
inline constexpr int OPT_LANGUAGE = 400;
inline constexpr int OPT_LANGUAGE_END = 460;
}  // namespace btn
