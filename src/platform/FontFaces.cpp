/*
 * Offers the faces after the first to the platform and collects pointers into the static table for
 * those refused.
 */
#include "platform/FontFaces.h"

#include "platform/Platform.h"

std::vector<const FontFace*> registerFallbackFaces(Platform& platform) {
    std::vector<const FontFace*> unread;
    for (int i = 1; i < FONT_FACE_COUNT; ++i)
        if (!platform.registerFontFile(FONT_FACES[i].file)) unread.push_back(&FONT_FACES[i]);
    return unread;
}
