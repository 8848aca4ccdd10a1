#pragma once
#include <array>
#include <iterator>

#include "text/Text.h"

// How each chapter's story closes, shown over its last battlefield once its
// last stage is won (English; tr gives the player's language), and who made
// the game's parts, rolled after it. The credits name our own parts and what
// they are made with; the fonts' names come from the face table.
struct ChapterEnding {
    int chapter;
    const char* close;
};

inline constexpr ChapterEnding CHAPTER_ENDINGS[] = {
    {1, N_("Hask's palace is quiet again and the fuzzballs roll back into the snow. Tavi, Brisa, Oriel, Pimma, "
           "Dessa and Kova walk home to the snow hut by the shrine gate.")},
    {2, N_("Gloamwick's lantern goes out, the fog lifts, and the mire turns into a meadow in spring. The fuzzballs "
           "drift off to sleep, and the friends follow the brook home.")},
};

struct CreditLine {
    const char* part;  // what was made
    const char* who;   // by whom, or with what
};

inline constexpr CreditLine CREDITS[] = {
    {N_("Design and stages"), N_("the Quenmire developers")},
    {N_("Battle rules"), N_("the Quenmire developers")},
    {N_("Pictures"), N_("artgen, our own painter on Cairo")},
    {N_("Music and sounds"), N_("soundgen, our own synthesiser, in Ogg Vorbis")},
    {N_("Ten languages"), N_("the Quenmire developers")},
    {N_("Made with"), N_("SDL, Cairo and libvorbis")},
};

// The ending of that chapter, or null.
constexpr const ChapterEnding* chapterEnding(int chapter) {
    for (const ChapterEnding& e : CHAPTER_ENDINGS)
        if (e.chapter == chapter) return &e;
    return nullptr;
}
