#pragma once
#include <iterator>
#include <vector>

class Platform;

// The faces the game draws its words in, in the order a character is looked for: each
// character comes from the first face that has it, and a line mixes them as one line.
// The rounded Japanese face comes first and draws what it has; the others draw what it
// lacks, each chosen to sit well beside it. The build copies each Debian file into the
// run folder as `file` (an install links to it), setup.sh and the Debian package depend
// on each `package`; the game finds a face whose file is missing through fontconfig.
struct FontFace {
    const char* file;     // in the data folder
    const char* family;   // as the face names itself (fontconfig's family)
    const char* package;  // the Debian package that has it
    const char* system;   // where that package puts it
    // Characters this face has but draws badly for us, passed on to the next face:
    // the Japanese face draws Greek and Cyrillic at the full width of a kanji.
    char32_t skipFrom = 0, skipTo = 0;
};

// clang-format off
inline constexpr FontFace FONT_FACES[] = {
    {"r/azuki.ttf",   "MotoyaLMaru",         "fonts-motoya-l-maruberi",
     "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf", U'\u0370', U'\u052F'},
    // Rounded Latin with every accent of Latin Extended, and Cyrillic.
    {"r/latin.ttf",   "Comfortaa",           "fonts-comfortaa",
     "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
    // Rounded Hangul.
    {"r/korean.ttf",  "NanumSquareRound",    "fonts-nanum",
     "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf"},
    // Simplified Chinese.
    {"r/chinese.ttc", "WenQuanYi Micro Hei", "fonts-wqy-microhei",
     "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};
// clang-format on
inline constexpr int FONT_FACE_COUNT = static_cast<int>(std::size(FONT_FACES));

// The family the game asks for: the first face's.
inline constexpr const char* GAME_FACE = FONT_FACES[0].family;

// Registers the faces after the first by their files in the data folder, in the
// table's order (the first is the game's own, which its caller reads as it wants);
// gives the rows whose files could not be read, which the game then looks for on the
// system by their families.
std::vector<const FontFace*> registerFallbackFaces(Platform& platform);
