#include "assets/TextureHandler.h"

#include "platform/Platform.h"
#include "assets/TextureTable.h"

namespace {
constexpr bool everyIdHasASlot() {
    for (const TextureEntry& entry : TEXTURE_TABLE)
        if (entry.id < 0 || entry.id >= TextureHandler::SLOTS) return false;
    return true;
}
static_assert(everyIdHasASlot(), "a texture id indexes the handles");
}  // namespace

void TextureHandler::loadAll() {
    for (const TextureEntry& entry : TEXTURE_TABLE) handles[entry.id] = platform().loadImage(entry.path);
}
