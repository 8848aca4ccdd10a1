#pragma once
// The second chapter's music: a theme for each of its ten stages (with its boss
// variation) and the ending that plays under a chapter's credits.
#include "Song.h"

namespace soundgen {

inline constexpr int MIRE_STAGES = 10;
// Its n-th stage's song, 0 for the chapter's first.
extern const Song kMireSongs[MIRE_STAGES];
extern const Song kEnding;

}  // namespace soundgen
