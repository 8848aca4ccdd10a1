#pragma once
#include <string>

#include "assets/PictureWords.h"
#include "assets/TextBoxes.h"

// The words on a stage's button, which its picture leaves off: "STAGE n" over the
// stage's name, right of the window onto its battlefield. Every stage of the table
// gets them from its row, so a new stage file needs no lettered picture. A player's
// stage has no number: its name alone stands on its plain plate, right of where its
// record goes.
struct StagePlate {
    int number = 0;    // "STAGE n"; 0 for a player's stage
    std::string name;  // the game's: English, translated as it is drawn; a player's: their own words
    bool translated = true;
};

// clang-format off
// A name one line long at its size; a longer one in two of a smaller size, whose
// capitals still stand well over 12 pixels.
inline constexpr PictureWords STAGE_HEADING_WORDS{
    "", N_("STAGE %d"), {170, 1, 0, fontsize::PX32}, 184, 37, true, PRESS,
    {wordlook::WHITE, wordlook::INK, 3, true}, fontsize::PX24};
inline constexpr PictureWords STAGE_NAME_WORDS{
    "", nullptr, textbox::STAGE_BUTTON_NAME, 184, 72, true, PRESS, {wordlook::PAPER, wordlook::INK, 2},
    fontsize::PX20, 2, 19};
inline constexpr PictureWords PLAYER_STAGE_NAME_WORDS{
    "", nullptr, textbox::STAGE_NAME, textbox::STAGE_NAME_X, 46, false, PRESS, {wordlook::PAPER, wordlook::INK, 2}};
// clang-format on

// The plate's words on the button whose top-left is (left, top); a pressed face's sink below them.
void drawStagePlate(const StagePlate& plate, int left, int top, bool pressed);
