#include "assets/FontHandler.h"

#include <iterator>

#include "base/AccessOptions.h"
#include "platform/FontFaces.h"
#include "platform/Platform.h"
#include "text/Text.h"

namespace {
constexpr int THICKNESS = 100;
}  // namespace

const int FontHandler::SIZES[fontsize::COUNT] = {16, 32, 48, 64, 24, 12, 80, 96, 40, 20};  // by index
// Larger text grows what is read; the titles are large enough already, and the
// panel's small labels fill their buttons.
const int FontHandler::LARGE_SIZES[fontsize::COUNT] = {20, 38, 56, 72, 29, 12, 80, 96, 40, 24};

static_assert(fontsize::PX16 == 0 && fontsize::PX32 == 1 && fontsize::PX48 == 2 && fontsize::PX64 == 3 &&
              fontsize::PX24 == 4);

int FontHandler::pixels(int index) {
    return (accessOptions().largeText ? LARGE_SIZES : SIZES)[static_cast<std::size_t>(index)];
}

int FontHandler::get(int index) const { return get(index, accessOptions().largeText); }
int FontHandler::getNormal(int index) const { return get(index, false); }

int FontHandler::get(int index, bool large) const {
    const char* face = languageRow(currentLanguage()).face;
    const std::string wanted = *face ? face : GAME_FACE;
    for (const Set& set : sets)
        if (set.backend == &platform() && set.large == large && set.face == wanted)
            return set.handles[static_cast<std::size_t>(index)];
    Set made{&platform(), wanted, large, {}};
    for (int size : large ? LARGE_SIZES : SIZES) made.handles.push_back(platform().createFont(wanted, size, THICKNESS));
    sets.push_back(std::move(made));
    return sets.back().handles[static_cast<std::size_t>(index)];
}
