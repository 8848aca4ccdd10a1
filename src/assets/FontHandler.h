#pragma once
#include <string>
#include <vector>

#include "base/Singleton.h"

// Font indices, named by pixel size.
namespace fontsize {
inline constexpr int PX16 = 0;
inline constexpr int PX32 = 1;
inline constexpr int PX48 = 2;
inline constexpr int PX64 = 3;
inline constexpr int PX24 = 4;
// The sizes of the words the pictures carried: the panel's small labels, the
// result and banner titles.
inline constexpr int PX12 = 5;
inline constexpr int PX80 = 6;
inline constexpr int PX96 = 7;
inline constexpr int PX40 = 8;
// A long stage name on its button, in two lines.
inline constexpr int PX20 = 9;
inline constexpr int COUNT = 10;
}  // namespace fontsize

// The game's faces at five sizes; callers pass a font index, never a size. A font draws
// in the face the language now spoken wants first (its row's face, else the game's
// own), at the sizes of the text size chosen now (larger text: LARGE_SIZES).
class FontHandler : public Singleton<FontHandler> {
    friend class Singleton<FontHandler>;

public:
    int get(int index) const;
    // The same at the normal size whatever the text size chosen: lettering on a
    // picture, which is as large as its plate.
    int getNormal(int index) const;
    // The size a sentence in a tight box takes (one whose screen has no room for a
    // line more): with larger text a step between the normal and the large size.
    int getGrown(int index) const;
    // The pixels of the index at the text size chosen now (a tight box's: grown).
    static int pixels(int index, bool tight = false);
    // The pixels of each index: normal, a tight box's with larger text, large.
    static const int SIZES[fontsize::COUNT];
    static const int GROWN_SIZES[fontsize::COUNT];
    static const int LARGE_SIZES[fontsize::COUNT];

private:
    FontHandler() = default;
    enum class Tier { Normal, Grown, Large };
    int get(int index, Tier tier) const;
    static const int* sizesOf(Tier tier);
    // Handles are the backend's: a test that brings its own backend gets its own.
    struct Set {
        const class Platform* backend;
        std::string face;
        Tier tier;
        std::vector<int> handles;
    };
    mutable std::vector<Set> sets;  // made as a language or size first needs them
};
