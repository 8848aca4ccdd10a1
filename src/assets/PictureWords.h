#pragma once
#include <string_view>

#include "assets/TextBox.h"
#include "platform/Platform.h"
#include "text/Text.h"

// The words that stand on the pictures: headings, titles, button labels. The art
// keeps their place (a plate, a ribbon, a button's face) and no lettering; the game
// draws each in the player's language, in the look the lettering had. A layer's
// image or button draws the words of its picture over it; a picture drawn by hand
// calls drawPictureWords where it draws the picture.
struct PictureWords {
    const char* image;  // the picture (a button: its normal image)
    const char* words;  // English; tr translates
    TextBox box;        // the words wrap in it; the fit test measures them against it
    int x, y;           // the middle of the words from the picture's top-left (left: their start)
    bool centred;
    int pressDrop;  // how far a pressed button's face, and so its words, sink
    TextLook look;
    // The font for words the box cannot hold in its own (a longer language's), or -1,
    // and the lines (and their step) the box takes in it when more than its own.
    int smaller = -1;
    int smallerLines = 0;
    int smallerStep = 0;
};

namespace wordlook {
inline constexpr unsigned INK = rgb(58, 42, 72), WHITE = rgb(255, 255, 255), PAPER = rgb(255, 250, 240);
// A button's label: white over ink with a shadow.
inline constexpr TextLook LABEL{WHITE, INK, 2, true};
}  // namespace wordlook

// A raised button's face (as the art generator draws it): 3 in from the sides, 2 from
// the top, with a 5-pixel lip under it; pressed, it sinks by 3.
constexpr int faceMiddleY(int height) { return 2 + (height - 9) / 2; }
inline constexpr int PRESS = 3;

// clang-format off
inline constexpr PictureWords PICTURE_WORDS[] = {
    // the title page (its logo is a picture of its own)
    {"r/title.png", N_("~ a snowy lane defence ~"), {760, 1, 0, fontsize::PX24}, 512, 268, true, 0,
     {rgb(63, 111, 168), wordlook::WHITE, 3}},
    {"r/title.png", N_("CLICK TO START"), {280, 1, 0, fontsize::PX24}, 512, 710, true, 0,
     {rgb(240, 88, 138), wordlook::WHITE, 2}, fontsize::PX16},
    // the stage select's heading, its candy button and the difficulty's tag (its name as the table's)
    // (the heading ends left of the chapters' arrows)
    {"r/menu.png", N_("STAGE SELECT"), {264, 1, 0, fontsize::PX40}, 36, 140, false, 0,
     {rgb(79, 143, 216), wordlook::WHITE, 4, true}, fontsize::PX32},
    {"r/proceed_to_candy.png", N_("CANDY"), {96, 1, 0, fontsize::PX24}, 89, faceMiddleY(70), true, PRESS, wordlook::LABEL,
     fontsize::PX16},
    {"r/tex_easy.png", N_("DIFFICULTY"), {220, 1, 0, fontsize::PX12}, 18, 27, false, 0, {rgb(231, 246, 233), rgb(46, 97, 55), 1}},
    {"r/tex_easy.png", N_("EASY"), {230, 1, 0, fontsize::PX32}, 18, 56, false, 0, {wordlook::WHITE, wordlook::INK, 3, true}, fontsize::PX24},
    {"r/tex_normal.png", N_("DIFFICULTY"), {220, 1, 0, fontsize::PX12}, 18, 27, false, 0, {rgb(228, 240, 252), rgb(38, 78, 116), 1}},
    {"r/tex_normal.png", N_("NORMAL"), {230, 1, 0, fontsize::PX32}, 18, 56, false, 0, {wordlook::WHITE, wordlook::INK, 3, true}, fontsize::PX24},
    {"r/tex_hard.png", N_("DIFFICULTY"), {220, 1, 0, fontsize::PX12}, 18, 27, false, 0, {rgb(253, 237, 225), rgb(120, 69, 26), 1}},
    {"r/tex_hard.png", N_("HARD"), {230, 1, 0, fontsize::PX32}, 18, 56, false, 0, {wordlook::WHITE, wordlook::INK, 3, true}, fontsize::PX24},
    {"r/tex_lunatic.png", N_("DIFFICULTY"), {220, 1, 0, fontsize::PX12}, 18, 27, false, 0, {rgb(246, 229, 248), rgb(97, 40, 104), 1}},
    {"r/tex_lunatic.png", N_("LUNATIC"), {230, 1, 0, fontsize::PX32}, 18, 56, false, 0, {wordlook::WHITE, wordlook::INK, 3, true}, fontsize::PX24},
    // the candy page's heading and its difficulty buttons (their names as the difficulty table's)
    {"r/menu_candy.png", N_("CANDY SHOP"), {560, 1, 0, fontsize::PX64}, 40, 80, false, 0,
     {rgb(240, 88, 138), wordlook::WHITE, 5, true}, fontsize::PX48},
    {"r/easy.png", N_("EASY"), {176, 1, 0, fontsize::PX32}, 150 - 28, faceMiddleY(60), true, PRESS, wordlook::LABEL, fontsize::PX24},
    {"r/normal.png", N_("NORMAL"), {176, 1, 0, fontsize::PX32}, 150 - 28, faceMiddleY(60), true, PRESS, wordlook::LABEL, fontsize::PX24},
    {"r/hard.png", N_("HARD"), {176, 1, 0, fontsize::PX32}, 150 - 28, faceMiddleY(60), true, PRESS, wordlook::LABEL, fontsize::PX24},
    {"r/lunatic.png", N_("LUNATIC"), {176, 1, 0, fontsize::PX32}, 150 - 28, faceMiddleY(60), true, PRESS, wordlook::LABEL, fontsize::PX24},
    // the results
    {"r/clear.png", N_("VICTORY!"), {440, 1, 0, fontsize::PX96}, 512, 120, true, 0,
     {rgb(255, 216, 74), wordlook::INK, 6, true}, fontsize::PX64},
    {"r/clear.png", N_("FRIENDS"), {300, 1, 0, fontsize::PX16}, 512, 400, true, 0,
     {rgb(184, 166, 136), wordlook::PAPER, 8}},
    {"r/gameover.png", N_("GAME OVER"), {940, 1, 0, fontsize::PX96}, 512, 130, true, 0,
     {rgb(138, 79, 168), wordlook::WHITE, 6, true}, fontsize::PX64},
    // the battle's end banners
    {"r/effect_clear.png", N_("STAGE CLEAR!"), {660, 1, 0, fontsize::PX80}, 512, 374, true, 0,
     {rgb(255, 247, 194), wordlook::INK, 6, true}, fontsize::PX64},
    {"r/effect_lose.png", N_("DEFEATED..."), {940, 1, 0, fontsize::PX80}, 512, 374, true, 0,
     {rgb(223, 230, 255), rgb(14, 12, 34), 5, true}, fontsize::PX64},
    // the panel's skill button and the cover over it while it rests
    {"r/skillok.png", N_("SKILL"), {60, 1, 0, fontsize::PX12}, 46, 45, true, 0,
     {rgb(255, 243, 196), wordlook::INK, 1}},
    {"r/unskill.png", N_("WAIT"), {60, 1, 0, fontsize::PX12}, 46, 45, true, 0,
     {rgb(184, 194, 240), rgb(184, 194, 240), 0}},
    // buttons: the middle of the face, right of an icon at the left
    {"r/back.png", N_("BACK"), {72, 1, 0, fontsize::PX24}, 55 + 12, faceMiddleY(60), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_resume.png", N_("RESUME"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_retry.png", N_("RETRY"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_options.png", N_("OPTIONS"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_stages.png", N_("STAGES"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_yes.png", N_("YES"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_ending.png", N_("ENDING"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_next.png", N_("NEXT STAGE"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_daily.png", N_("START"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_export.png", N_("EXPORT"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/flow_no.png", N_("NO"), {150, 1, 0, fontsize::PX24}, 100 + 16, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/replays.png", N_("REPLAYS"), {124, 1, 0, fontsize::PX24}, 85 + 14, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/achievements.png", N_("ACHIEVEMENTS"), {164, 1, 0, fontsize::PX24}, 128, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/watch_replay.png", N_("WATCH REPLAY"), {160, 1, 0, fontsize::PX24}, 110 + 17, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/show_stats.png", N_("STATISTICS"), {198, 1, 0, fontsize::PX24}, 110, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/replay_start.png", N_("PLAY"), {150, 1, 0, fontsize::PX24}, 100 + 14, faceMiddleY(56), true, PRESS, wordlook::LABEL, fontsize::PX16},
    {"r/replay_keep.png", N_("KEEP"), {76, 1, 0, fontsize::PX16}, 48, faceMiddleY(44), true, PRESS, wordlook::LABEL,
     fontsize::PX12},
};
// clang-format on

// An ally's summon card: its name (the ally row's label, in the language) on the
// plate along the card's foot, which stays where it is when the card is pressed.
inline constexpr PictureWords CARD_LABEL_WORDS{
    "", nullptr, {76, 1, 0, fontsize::PX16}, 48, 83, true, 0, {wordlook::WHITE, wordlook::INK, 1}, fontsize::PX12};

// The box the words are drawn in: the row's, or at its smaller font when they need
// more lines than the row's box holds (at the normal size whatever the text size:
// a plate does not grow).
TextBox boxFor(const PictureWords& row, std::string_view words);

// Whether the picture has words of its own to draw (a row above, or an ally's card).
bool hasPictureWords(std::string_view image);
// Every row of the picture drawn at (left, top); a pressed button's sink below them.
void drawPictureWords(std::string_view image, int left, int top, bool pressed = false);
// One row's layout with these words (a stage's name, an ally's), on the picture at (left, top).
void drawPictureWords(const PictureWords& row, std::string_view words, int left, int top, bool pressed);
