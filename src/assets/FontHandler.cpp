/*
 * Creates one font per entry of SIZES, in table order, so a fontsize index picks its handle
 * directly.
 */
#include "assets/FontHandler.h"

#include <iterator>

#include "platform/Platform.h"

namespace {
constexpr const char* FACE = "あずきフォント";
constexpr int SIZES[] = {16, 32, 48, 64, 24};  // by index
constexpr int THICKNESS = 100;

// Reordering SIZES or the indices alone stops the build here.
static_assert(std::size(SIZES) == fontsize::COUNT);
static_assert(SIZES[fontsize::PX16] == 16 && SIZES[fontsize::PX32] == 32 && SIZES[fontsize::PX48] == 48 &&
              SIZES[fontsize::PX64] == 64 && SIZES[fontsize::PX24] == 24);
}  // namespace

FontHandler::FontHandler() {
    for (int size : SIZES) handles.push_back(platform().createFont(FACE, size, THICKNESS));
}
