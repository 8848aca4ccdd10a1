#pragma once
// How long the battle's cues stay bright. Over a full field the shots and hits
// are heard by their cracks above 4 kHz; a summon's sparkle or a skill's bells
// ringing there for a second or two, with their room, cover every crack that
// falls under them. An effect named here keeps its sound above 4 kHz for its
// first `bright` seconds, then lets that part fade quickly (the rest of it
// rings on as made). An effect not named stays as its recipe makes it.
#include <iterator>

#include "audio/SoundTable.h"

namespace soundgen {

struct BrightTail {
    SoundId id;
    double bright;  // seconds
};

// clang-format off
inline constexpr BrightTail kBrightTails[] = {
    // The summons: the puff and the first notes.
    {SoundId::SummonTavi,     0.15},
    {SoundId::SummonBrisa,    0.15},
    {SoundId::SummonPimma,    0.15},
    {SoundId::SummonDessa,    0.15},
    {SoundId::SummonKova,     0.15},
    {SoundId::SummonOriel,    0.15},
    {SoundId::SummonMorro,    0.15},
    {SoundId::SummonNeva,     0.15},
    // The skills: the cut-in's rush and its ring.
    {SoundId::SkillTavi,      0.6},
    {SoundId::SkillBrisa,     0.6},
    {SoundId::SkillPimma,     0.6},
    {SoundId::SkillDessa,     0.6},
    {SoundId::SkillKova,      0.6},
    {SoundId::SkillOriel,     0.6},
    {SoundId::SkillMorro,     0.6},
    {SoundId::SkillNeva,      0.6},
    // A defeat's poof and ping.
    {SoundId::EnemyDefeated,  0.12},
};
// clang-format on

// How fast the bright part fades after it, as a time constant.
inline constexpr double kBrightFadeSeconds = 0.05;
// Where "bright" begins: under the measure's 4 kHz, as the low-pass is gentle.
inline constexpr double kBrightHz = 2500.0;

// The effect's row, or nullptr.
inline const BrightTail* brightTail(SoundId id) {
    for (const BrightTail& row : kBrightTails)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace soundgen
