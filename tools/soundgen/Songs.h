#pragma once
#include "audio/SoundTable.h"
#include "Song.h"

namespace soundgen {

// Which song makes a music track, and whether it is the song's boss variation.
struct MusicRecipe {
    MusicId id;
    const Song* song;
    bool boss;
};

const MusicRecipe& musicRecipe(MusicId id);

}  // namespace soundgen
