#pragma once
#include "platform/FontFaces.h"
#include "platform/Platform.h"

// The faces of the run folder registered as the game registers them, in their table's
// order, and the game's own face made the default: false when the first is missing.
inline bool registerGameFaces(Platform& p) {
    bool first = true, found = true;
    for (const FontFace& face : FONT_FACES) {
        const bool read = p.registerFontFile(face.file);
        if (first) found = read;
        first = false;
    }
    p.setDefaultFont(GAME_FACE);
    return found;
}
