/*
 * Fills the shared handle arrays through the platform, after which lookups only read them; a
 * compile-time check keeps each table id inside handles.
 */
#include "assets/TextureHandler.h"

#include "platform/Platform.h"
#include "assets/StageTable.h"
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
    for (int i = 0; i < STAGE_COUNT; ++i) previews[i] = platform().loadImage(STAGES[i].background);
}

// Compares the text, not pointers, and takes the first match, so stages sharing a background get
// the earlier row's preview.
int TextureHandler::preview(std::string_view background) const {
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (background == STAGES[i].background) return previews[i];
    return 0;
}
