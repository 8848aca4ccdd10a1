/*
 * Creates the fonts once, in SIZES order, so that get's index matches the handle's position.
 */
#include "assets/FontHundler.h"

#include "platform/Platform.h"

namespace {
constexpr const char* FACE = "あずきフォント";
constexpr int SIZES[] = {16, 32, 48, 64, 24};
constexpr int THICKNESS = 100;
}  // namespace

FontHundler::FontHundler() {
    for (int size : SIZES) handles.push_back(platform().createFont(FACE, size, THICKNESS));
}
