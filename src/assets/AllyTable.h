#pragma once
#include <array>
#include <cstddef>
#include <iterator>

#include "audio/SoundTable.h"
#include "battle/BulletIds.h"
#include "text/Text.h"

// Every ally, one row each: who it is, its numbers, its skill, the buttons,
// pictures and sounds that show it. Everything that lists allies reads this
// table in its order (the panel's slots, the candy page's rows, the clear
// scene's columns and level rolls, the save's defaults, the simulator's
// levels, the actions' keys, the art and the sounds); nothing else keeps a
// list of them. The table holds only plain data and headers of ids, so every
// floor may read it.
//
// Ids (type, buttons, textures, effect) are any free numbers, checked distinct
// where their tables are; the type id is also the save record's index of the
// ally's level and is held by replays, so an ally's never changes.

// The ally type ids the code names (the other unit ids are in battle/CharacterIds.h).
namespace unit {
inline constexpr int TAVI = 0;
inline constexpr int BRISA = 3;
inline constexpr int PIMMA = 6;
inline constexpr int DESSA = 9;
inline constexpr int KOVA = 12;
inline constexpr int ORIEL = 15;
inline constexpr int MORRO = 48;
inline constexpr int NEVA = 51;
}  // namespace unit

// What an ally does when its attack tick finds a target in reach.
enum class AllyAttack {
    Aimed,  // one bullet at the target
    Ring,   // a ring of bullets all round
    Heal,   // heals the allies in reach, no bullet
    Boost,  // raises the power of the allies in reach, no bullet
    Guard,  // one bullet at the target; takes the hits meant for the allies close behind (BattleCover.cpp)
    Chill,  // chills every enemy in reach, then one bullet at the target (BattleChill.cpp)
};

// What its skill does over the whole field: two passes, the amounts' `first`
// and `second` meaning as given per kind.
enum class SkillKind {
    Freeze,      // freeze updates added to each enemy / damage to each enemy
    Heal,        // regeneration updates set on each ally, then a full heal / -
    Haste,       // percent added to each ally's max hp / haste updates added
    Toughen,     // damage-taken factor of each ally / invincible updates set
    Reach,       // reach factor of each ally / damage to each enemy
    Strengthen,  // attack factor of each ally / damage to each enemy
    Repel,       // knock-back added to each enemy / damage to each enemy
    Chill,       // chill updates each enemy has at least / damage to each enemy
};

struct SkillStep {
    double first;
    int second;
};

// Numbers grow with the level L from the save:
//   hp = hp + hpPerLevel*L, attack = (attack + attackPerLevel*L) / attackDivisor,
//   attackInterval = interval + intervalPerLevel*L, reach = reach + reachPerLevel*L.
struct AllyNumbers {
    int hp, hpPerLevel;
    double attack, attackPerLevel, attackDivisor;
    double speed;
    int interval, intervalPerLevel;
    int shot;  // bullet kind (battle/BulletIds.h)
    AllyAttack attackKind;
    int reach, reachPerLevel;
    int cost;  // tenths of magic
};

// The first version up to level 9, the second from SKILL_UPGRADE_LEVEL on.
struct AllySkill {
    SkillKind kind;
    SkillStep amounts[2];
    const char* name[2];         // English; tr translates
    const char* description[2];  // one line in the cut-in, two at most in the candy page's tip
};

struct AllyImages {
    const char* sheet;     // the walk cells: one row of square cells
    const char* portrait;  // the candy page's button and the clear scene's picture
    const char* candyRow;  // the backing of its candy-page row
    const char* card[3];   // summon card: normal, pressed, hover
    const char* cutIn[2];  // the skill's cut-in picture, first and second version
};

struct AllySounds {
    SoundId summoned;  // heard as it steps onto the field
    SoundId skill;     // heard under its skill's cut-in
};

struct Ally {
    int type;           // unit type id, also the save record's index of its level
    const char* name;   // the unit's name and its files' stem: "tavi"
    const char* label;  // its name as the player reads it (English; tr gives it in the language; its card shows this)
    const char* role;   // one line: what it does in a battle (English; tr translates)
    bool recruited;     // from the start: level 1 in a new save, its card always on the panel
    AllyNumbers numbers;
    AllySkill skill;
    int portrait;  // button ids: portrait (candy page), summon card, skill
    int card;
    int skillButton;
    int cutIn;  // texture ids of its skill's cut-in picture, first and second version
    int cutInUpgraded;
    int cutInEffect;  // effect kind of the cut-in
    AllyImages images;
    AllySounds sounds;
    int chapter = 1;  // the chapter that must be open before the candy page recruits it
};

// clang-format off
inline constexpr Ally ALLIES[] = {
    {unit::TAVI, "tavi", N_("TAVI"), N_("Tough and cheap: the wall at the front"), true,
     // hp /L  attack /L   div  speed interval /L  shot                     attack              reach /L  cost
     {120, 3,  6.0,  0.3,  4.0, 2.0,  20,  0,      shot::ICE,               AllyAttack::Aimed,  250, 10,  60},
     {SkillKind::Freeze, {{180, 3}, {300, 75}}, {N_("Kelvora"), N_("Tamsith")},
      {N_("(Freezes all enemies 3 s; frozen ones take double damage)"),
       N_("(Freezes every enemy for 5 s and hits them all very hard)")}},
     68, 74, 107, 95, 101, 107,
     {"r/tavi.png", "r/tNom1.png", "r/candy_row_tavi.png",
      {"r/summon_tavi.png", "r/summon_tavi_c.png", "r/summon_tavi_m.png"}, {"r/card_tavi.png", "r/card_tavi_a.png"}},
     {SoundId::SummonTavi, SoundId::SkillTavi}},
    {unit::BRISA, "brisa", N_("BRISA"), N_("Heals the allies around her"), true,
     {60,  4,  6.0,  0.4,  1.0, 1.8,  40,  0,      shot::ICE,               AllyAttack::Heal,   400, 10,  90},
     {SkillKind::Heal, {{480, 0}, {600, 0}}, {N_("Orrimel"), N_("Banquor")},
      {N_("(Heals every ally fully, then fast healing for 10 s)"),
       N_("(Heals every ally fully, then fast healing for 12 s)")}},
     69, 75, 108, 96, 102, 108,
     {"r/brisa.png", "r/brisa1.png", "r/candy_row_brisa.png",
      {"r/summon_brisa.png", "r/summon_brisa_c.png", "r/summon_brisa_m.png"}, {"r/card_brisa.png", "r/card_brisa_a.png"}},
     {SoundId::SummonBrisa, SoundId::SkillBrisa}},
    // A '%' in a skill's text is a percentage, never a format: these texts are drawn as they are.
    {unit::ORIEL, "oriel", N_("ORIEL"), N_("Makes the allies around her hit harder"), false,
     {50,  5,  1.05, 0.0,  1.0, 2.0,  30,  0,      shot::ICE,               AllyAttack::Boost,  500, 0,   90},
     {SkillKind::Haste, {{20, 600}, {30, 720}}, {N_("Pelthis"), N_("Drumane")},
      {N_("(Every ally at double speed for 10 s, max HP up 20%)"),
       N_("(Every ally at double speed for 12 s, max HP up 30%)")}},
     70, 79, 109, 97, 103, 109,
     {"r/oriel.png", "r/oriel1.png", "r/candy_row_oriel.png",
      {"r/summon_oriel.png", "r/summon_oriel_c.png", "r/summon_oriel_m.png"}, {"r/card_oriel.png", "r/card_oriel_a.png"}},
     {SoundId::SummonOriel, SoundId::SkillOriel}},
    {unit::PIMMA, "pimma", N_("PIMMA"), N_("Fires speeding shots from afar"), false,
     {40,  4,  4.0,  0.5,  4.0, 1.4,  40,  -1,     shot::RED_ACCELERATING,  AllyAttack::Aimed,  550, 20,  90},
     {SkillKind::Toughen, {{0.7, 300}, {0.65, 360}}, {N_("Gastrel"), N_("Feodane")},
      {N_("(Damage to allies cut by 30%, then a 5 s barrier)"),
       N_("(Damage to allies cut by 35%, then a 6 s barrier)")}},
     71, 76, 110, 98, 104, 110,
     {"r/pimma.png", "r/pimma1.png", "r/candy_row_pimma.png",
      {"r/summon_pimma.png", "r/summon_pimma_c.png", "r/summon_pimma_m.png"}, {"r/card_pimma.png", "r/card_pimma_a.png"}},
     {SoundId::SummonPimma, SoundId::SkillPimma}},
    {unit::DESSA, "dessa", N_("DESSA"), N_("Sends rings of shots all around"), false,
     {45,  5,  2.5,  0.4,  4.0, 1.0,  30,  0,      shot::ORANGE_STEADY,     AllyAttack::Ring,   500, 0,   90},
     {SkillKind::Reach, {{1.2, 3}, {1.5, 10}}, {N_("Ulverin"), N_("Vortelle")},
      {N_("(Every ally reaches farther, and every enemy is hit)"),
       N_("(Every ally reaches farther, and every enemy is hit hard)")}},
     72, 78, 111, 99, 105, 111,
     {"r/dessa.png", "r/dessa1.png", "r/candy_row_dessa.png",
      {"r/summon_dessa.png", "r/summon_dessa_c.png", "r/summon_dessa_m.png"}, {"r/card_dessa.png", "r/card_dessa_a.png"}},
     {SoundId::SummonDessa, SoundId::SkillDessa}},
    {unit::KOVA, "kova", N_("KOVA"), N_("Aimed shots that grow most with levels"), false,
     {55,  7,  3.5,  0.8,  4.0, 2.2,  35,  -1,     shot::BLUE,              AllyAttack::Aimed,  500, 0,   90},
     {SkillKind::Strengthen, {{1.5, 3}, {1.8, 10}}, {N_("Sabrith"), N_("Mirrowen")},
      {N_("(Every ally's attack up 50%, and every enemy is hit)"),
       N_("(Every ally's attack up 80%, and every enemy is hit hard)")}},
     73, 77, 112, 100, 106, 112,
     {"r/kova.png", "r/kova1.png", "r/candy_row_kova.png",
      {"r/summon_kova.png", "r/summon_kova_c.png", "r/summon_kova_m.png"}, {"r/card_kova.png", "r/card_kova_a.png"}},
     {SoundId::SummonKova, SoundId::SkillKova}},
    // The second chapter's two: recruited once it opens.
    {unit::MORRO, "morro", N_("MORRO"), N_("Takes the hits meant for those behind"), false,
     {300, 10, 5.0,  0.5,  4.0, 1.5,  30,  0,      shot::RED_ACCELERATING,  AllyAttack::Guard,  200, 0,   120},
     {SkillKind::Repel, {{40, 5}, {70, 30}}, {N_("Brandholt"), N_("Torrmund")},
      {N_("(Pushes every enemy back and hits them all)"),
       N_("(Pushes every enemy far back and hits them all hard)")}},
     520, 522, 524, 350, 351, 520,
     {"r/morro.png", "r/morro1.png", "r/candy_row_morro.png",
      {"r/summon_morro.png", "r/summon_morro_c.png", "r/summon_morro_m.png"}, {"r/card_morro.png", "r/card_morro_a.png"}},
     {SoundId::SummonMorro, SoundId::SkillMorro}, 2},
    {unit::NEVA, "neva", N_("NEVA"), N_("Slows the enemies in her reach"), false,
     {60,  4,  4.0,  0.4,  4.0, 1.8,  40,  0,      shot::ICE,               AllyAttack::Chill,  450, 0,   100},
     {SkillKind::Chill, {{600, 5}, {900, 30}}, {N_("Hrimeth"), N_("Nivarre")},
      {N_("(Every enemy slowed for 10 s, then hit)"),
       N_("(Every enemy slowed for 15 s, then hit hard)")}},
     521, 523, 525, 352, 353, 521,
     {"r/neva.png", "r/neva1.png", "r/candy_row_neva.png",
      {"r/summon_neva.png", "r/summon_neva_c.png", "r/summon_neva_m.png"}, {"r/card_neva.png", "r/card_neva_a.png"}},
     {SoundId::SummonNeva, SoundId::SkillNeva}, 2},
};
// clang-format on

inline constexpr int ALLY_COUNT = static_cast<int>(std::size(ALLIES));

// The row of an ally type, or null for any other id.
constexpr const Ally* allyOfType(int type) {
    for (const Ally& ally : ALLIES)
        if (ally.type == type) return &ally;
    return nullptr;
}
// The ally table index of a type, or -1.
constexpr int allyIndexOfType(int type) {
    for (int i = 0; i < ALLY_COUNT; ++i)
        if (ALLIES[i].type == type) return i;
    return -1;
}

// The allies of the first chapter: the table's first six rows. Its stored
// battles (the regression digests, the first replay format) are played with
// them; an ally added after them goes at the table's end and starts
// unrecruited, so none of those battles changes.
inline constexpr int FIRST_CHAPTER_ALLY_COUNT = 6;
constexpr bool laterAlliesStartUnrecruited() {
    for (int i = FIRST_CHAPTER_ALLY_COUNT; i < ALLY_COUNT; ++i)
        if (ALLIES[i].recruited) return false;
    return ALLY_COUNT >= FIRST_CHAPTER_ALLY_COUNT;
}
static_assert(laterAlliesStartUnrecruited(), "an ally added after the first chapter's six starts unrecruited");

// A new game's levels in the table's order: 1 for the allies recruited from
// the start, 0 (not recruited) for the others.
constexpr std::array<int, ALLY_COUNT> startingLevels() {
    std::array<int, ALLY_COUNT> levels{};
    for (int i = 0; i < ALLY_COUNT; ++i) levels[i] = ALLIES[i].recruited ? 1 : 0;
    return levels;
}

// The largest ally type id.
inline constexpr int MAX_ALLY_TYPE = [] {
    int most = 0;
    for (const Ally& ally : ALLIES) most = ally.type > most ? ally.type : most;
    return most;
}();

// Whether every ally's type id indexes a table of this many entries by type
// (the save record's levels, the cooldowns, the counts): each such table
// checks it beside its declaration.
constexpr bool alliesFitTypeTable(std::size_t entries) {
    for (const Ally& ally : ALLIES)
        if (ally.type < 0 || static_cast<std::size_t>(ally.type) >= entries) return false;
    return true;
}

// Two allies never share a type, a name, a button, a texture or a cut-in.
constexpr bool alliesAreDistinct() {
    for (int i = 0; i < ALLY_COUNT; ++i)
        for (int j = i + 1; j < ALLY_COUNT; ++j) {
            const Ally &a = ALLIES[i], &b = ALLIES[j];
            if (a.type == b.type || a.cutInEffect == b.cutInEffect || a.cutIn == b.cutIn ||
                a.cutInUpgraded == b.cutInUpgraded || a.portrait == b.portrait || a.card == b.card ||
                a.skillButton == b.skillButton)
                return false;
            const char *x = a.name, *y = b.name;
            while (*x && *x == *y) ++x, ++y;
            if (*x == *y) return false;
        }
    return true;
}
static_assert(alliesAreDistinct(), "each ally's ids and name are its own");

// From this level on an ally's skill is the stronger second version, with its own cut-in.
inline constexpr int SKILL_UPGRADE_LEVEL = 10;
constexpr bool isSkillUpgradedAt(int level) { return level >= SKILL_UPGRADE_LEVEL; }
