#pragma once
#include <cstddef>
#include <iterator>

#include "audio/SoundTable.h"
#include "assets/ButtonIds.h"
#include "assets/TextureIds.h"

// The six allies' unit type ids (the other unit ids are in battle/CharacterIds.h).
// An ally's level sits at its type id in the save record.
namespace unit {
inline constexpr int TAVI = 0;
inline constexpr int BRISA = 3;
inline constexpr int PIMMA = 6;
inline constexpr int DESSA = 9;
inline constexpr int KOVA = 12;
inline constexpr int ORIEL = 15;
}  // namespace unit

// One row per ally, in the panel's order: the order of the panel slots, the
// candy page's rows, the clear scene's columns and its level rolls. Layouts
// place the ally by its index here; names and numbers of the unit itself are
// in battle/CharacterTypes.h, its skill in battle/SkillAmounts.h and SkillTexts.h.
struct Ally {
    int type;            // unit type id, also the save record's index of its level
    bool recruited;      // from the start: level 1 in a new save, its card always on the panel
    int portrait;        // button of its portrait (candy page); its image is the clear scene's picture
    int card;            // summon button
    int skill;           // skill button
    int cutIn;           // texture of its skill's cut-in picture
    int cutInUpgraded;   // the same from level 10 on
    SoundId summoned;    // heard as it steps onto the field
    SoundId skillSound;  // heard under its skill's cut-in
};

// clang-format off
inline constexpr Ally ALLIES[] = {
    // type       recruited portrait             card               skill             cut-in           upgraded                  summoned               skill sound
    {unit::TAVI,  true,  btn::PORTRAIT_TAVI,  btn::SUMMON_TAVI,  btn::SKILL_TAVI,  tex::CARD_TAVI,  tex::CARD_TAVI_UPGRADED, SoundId::SummonTavi,   SoundId::SkillTavi},
    {unit::BRISA, true,  btn::PORTRAIT_BRISA, btn::SUMMON_BRISA, btn::SKILL_BRISA, tex::CARD_BRISA, tex::CARD_BRISA_UPGRADED, SoundId::SummonBrisa,  SoundId::SkillBrisa},
    {unit::ORIEL, false, btn::PORTRAIT_ORIEL, btn::SUMMON_ORIEL, btn::SKILL_ORIEL, tex::CARD_ORIEL, tex::CARD_ORIEL_UPGRADED, SoundId::SummonOriel,  SoundId::SkillOriel},
    {unit::PIMMA, false, btn::PORTRAIT_PIMMA, btn::SUMMON_PIMMA, btn::SKILL_PIMMA, tex::CARD_PIMMA, tex::CARD_PIMMA_UPGRADED, SoundId::SummonPimma,  SoundId::SkillPimma},
    {unit::DESSA, false, btn::PORTRAIT_DESSA, btn::SUMMON_DESSA, btn::SKILL_DESSA, tex::CARD_DESSA, tex::CARD_DESSA_UPGRADED, SoundId::SummonDessa,  SoundId::SkillDessa},
    {unit::KOVA,  false, btn::PORTRAIT_KOVA,  btn::SUMMON_KOVA,  btn::SKILL_KOVA,  tex::CARD_KOVA,  tex::CARD_KOVA_UPGRADED, SoundId::SummonKova,   SoundId::SkillKova},
};
// clang-format on

inline constexpr int ALLY_COUNT = static_cast<int>(std::size(ALLIES));

// Whether every ally's type id indexes a table of this many entries by type
// (the save record's levels, the cooldowns, the counts): each such table
// checks it beside its declaration.
constexpr bool alliesFitTypeTable(std::size_t entries) {
    for (const Ally& ally : ALLIES)
        if (ally.type < 0 || static_cast<std::size_t>(ally.type) >= entries) return false;
    return true;
}

// From this level on an ally's skill is the stronger second version, with its own cut-in.
inline constexpr int SKILL_UPGRADE_LEVEL = 10;
constexpr bool isSkillUpgradedAt(int level) { return level >= SKILL_UPGRADE_LEVEL; }
