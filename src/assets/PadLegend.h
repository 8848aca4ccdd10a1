#pragma once
#include "text/Text.h"

// The pad's buttons on the controls page: one picture, drawn by the art generator
// (a plain pad and a glyph for each row), and the words the game writes beside
// each glyph, so the words follow the player's language.
inline constexpr const char* PAD_LEGEND_IMAGE = "r/pad_legend.png";
inline constexpr int PAD_LEGEND_X = 40, PAD_LEGEND_Y = 662;  // on the screen
inline constexpr int PAD_LEGEND_W = 840, PAD_LEGEND_H = 98;
// The pad's own picture at the left of the legend.
inline constexpr int PAD_PICTURE_W = 140;
// A glyph's box in the picture; its words start just right of it.
inline constexpr int PAD_GLYPH_W = 40, PAD_GLYPH_H = 36, PAD_WORDS_GAP = 8;

enum class PadGlyph { Stick, A, B, X, Y, Shoulders, Start, Back };
struct PadLegendRow {
    PadGlyph glyph;
    int x, y;  // the glyph's top-left corner in the picture
    const char* words;
};
inline constexpr PadLegendRow PAD_LEGEND[] = {
    {PadGlyph::Stick, 150, 8, N_("Move, choose")},
    {PadGlyph::A, 150, 54, N_("Confirm, summon")},
    {PadGlyph::B, 325, 8, N_("Back")},
    {PadGlyph::X, 325, 54, N_("Card's skill")},
    {PadGlyph::Y, 500, 8, N_("Speed")},
    {PadGlyph::Shoulders, 500, 54, N_("Choose a card")},
    {PadGlyph::Start, 675, 8, N_("Pause")},
    {PadGlyph::Back, 675, 54, N_("Options")},
};
