#include "assets/TextureHandler.h"

#include "platform/Platform.h"
#include "assets/TextureTable.h"

void TextureHandler::loadAll() {
    for (const TextureEntry& entry : TEXTURE_TABLE) handles[entry.id] = platform().loadImage(entry.path);
}
