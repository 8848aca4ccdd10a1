/*
 * Fills the handle array from two compile-time tables, the shared images and then the stage
 * backgrounds, once static assertions have proved that every id is a valid index and no preview
 * takes another image's slot.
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

// A stage's preview has a slot of its own, shared with no other image.
constexpr bool everyPreviewHasItsOwnSlot() {
    for (int i = 0; i < STAGE_COUNT; ++i) {
        const int id = STAGES[i].preview;
        if (id < 0 || id >= TextureHandler::SLOTS || isSharedTexture(id)) return false;
        // Looking back at earlier rows is enough to compare each pair once: row 3 checks rows 0, 1
        // and 2.
        for (int j = 0; j < i; ++j)
            if (STAGES[j].preview == id) return false;
    }
    return true;
}
static_assert(everyPreviewHasItsOwnSlot(), "a preview id indexes the handles alone");
}  // namespace

void TextureHandler::loadAll() {
    for (const TextureEntry& entry : TEXTURE_TABLE) handles[entry.id] = platform().loadImage(entry.path);
    for (const Stage& stage : STAGES) handles[stage.preview] = platform().loadImage(stage.background);
}
