/*
 * Turns a font index into a font handle of the platform. The large text option picks the size
 * table, the current language picks the face, and the first request for a new combination creates
 * all the fonts of that set. Sets are kept, so switching back to an earlier language or size
 * reuses its handles.
 */
#include "assets/FontHandler.h"

#include "base/AccessOptions.h"
#include "platform/FontFaces.h"
#include "platform/Platform.h"
#include "text/Text.h"

namespace {
constexpr int THICKNESS = 100;
}  // namespace

const int FontHandler::SIZES[fontsize::COUNT] = {16, 32, 48, 64, 24, 12, 80, 96, 40, 20};  // by index
// Larger text grows what is read; the titles are large enough already, and the
// panel's small labels fill their buttons. A tight box's sentences grow
// a step less: the most its room allows.
const int FontHandler::GROWN_SIZES[fontsize::COUNT] = {17, 35, 52, 68, 26, 12, 80, 96, 40, 22};
const int FontHandler::LARGE_SIZES[fontsize::COUNT] = {20, 38, 56, 72, 29, 12, 80, 96, 40, 24};

// The size tables are read by position, so a renumbered constant would silently fetch another
// size.
static_assert(fontsize::PX16 == 0 && fontsize::PX32 == 1 && fontsize::PX48 == 2 && fontsize::PX64 == 3 &&
              fontsize::PX24 == 4);

const int* FontHandler::sizesOf(Tier tier) {
    return tier == Tier::Large ? LARGE_SIZES : tier == Tier::Grown ? GROWN_SIZES : SIZES;
}

int FontHandler::pixels(int index, bool tight) {
    // Tight matters just with large text on: index 0 gives 16 normally, 17 in a tight box and 20
    // elsewhere.
    const Tier tier = !accessOptions().largeText ? Tier::Normal : tight ? Tier::Grown : Tier::Large;
    return sizesOf(tier)[static_cast<std::size_t>(index)];
}

int FontHandler::get(int index) const { return get(index, accessOptions().largeText ? Tier::Large : Tier::Normal); }
int FontHandler::getNormal(int index) const { return get(index, Tier::Normal); }
int FontHandler::getGrown(int index) const {
    return get(index, accessOptions().largeText ? Tier::Grown : Tier::Normal);
}

int FontHandler::get(int index, Tier tier) const {
    const char* face = languageRow(currentLanguage()).face;
    const std::string wanted = *face ? face : GAME_FACE;
    for (const Set& set : sets)
        if (set.backend == &platform() && set.tier == tier && set.face == wanted)
            return set.handles[static_cast<std::size_t>(index)];
    Set made{&platform(), wanted, tier, {}};
    const int* sizes = sizesOf(tier);
    // Created in index order, so a handle's place in the vector is its font index.
    for (int i = 0; i < fontsize::COUNT; ++i)
        made.handles.push_back(platform().createFont(wanted, sizes[i], THICKNESS));
    sets.push_back(std::move(made));
    // Read from the stored set, as made has been moved from.
    return sets.back().handles[static_cast<std::size_t>(index)];
}
