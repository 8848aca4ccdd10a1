#pragma once
#include <cstddef>
#include <iterator>
#include <string_view>

class Battle;
struct Character;

// What a kind of unit does beyond its numbers, as code: each type row names one
// of these (CharacterTypes.h), and the rules call its hooks where they ask.
//   fire: its attack tick found the target in reach (Battle::fireVolley). The
//         unit fires bullets, or acts on its own side (a heal, a boost), or
//         calls others onto the field (they act from the next update). angle
//         points at the target. `unit` lives in its side's list: read what you
//         need of it before calling units onto that side, which moves the list.
//   fall: it left the field at 0 hit points, after the dead were swept
//         (Battle::removeDead); null for nothing more.
// A new behaviour (an enemy that splits, heals, shields or summons): write its
// hooks beside the others (BattleVolleys.cpp, BossPatterns.cpp, or a file of its
// own), append its row to BEHAVIOURS under a new name, and name it in a type row.
// The rows' order is part of the rules' hash (replays): append, never reorder.
//   flies: it passes over the front line: it walks on past the enemies' stop
//         line to the hut and aims at the hut alone (Battle::resolveBehaviour).
struct Behaviour {
    std::string_view name;
    void (*fire)(Battle& battle, Character& unit, double angle, int side);
    void (*fall)(Battle& battle, const Character& unit, int side) = nullptr;
    bool flies = false;
};

// P = attack * attackFactor * powerFactor, E = attack * attackFactor, A = attack,
// F = attackFactor: the powers the volleys fire at.
namespace hook {
void aimedBoosted(Battle&, Character&, double, int);  // one bullet at the target, power P
void ringOf32(Battle&, Character&, double, int);      // 32 bullets all round, power P
void healInReach(Battle&, Character&, double, int);   // heals the allies in reach by P, no bullet
void boostInReach(Battle&, Character&, double, int);  // raises the allies' powerFactor in reach by A
void threeRows(Battle&, Character&, double, int);     // three aimed rows: 3 at F*5, 5 and 7 further back at F*3
void fanDownward(Battle&, Character&, double, int);   // 7 bullets fanned straight down, power A
void fairyRing(Battle&, Character&, double, int);     // 20 purple bullets all round, power A
void gorm(Battle&, Character&, double, int);          // the bosses' patterns, timed by the boss clock
void velk(Battle&, Character&, double, int);
void hask(Battle&, Character&, double, int);
void trudi(Battle&, Character&, double, int);
void aimed(Battle&, Character&, double, int);  // one bullet at the target, power E
// The second chapter's kinds (FoeBehaviours.cpp) and bosses (MireBosses.cpp).
void mend(Battle&, Character&, double, int);            // heals the others of its side in reach by E, no bullet
void splitApart(Battle&, const Character&, int);        // falls into its row's offspring, side by side
void callLittleOnes(Battle&, Character&, double, int);  // calls one of its offspring, while it has calls left
void swoop(Battle&, Character&, double, int);           // one bullet at the target (a flyer's: the hut), power E
void rush(Battle&, Character&, double, int);            // one bullet at the target, power E, and it is spent
void sleetmaw(Battle&, Character&, double, int);        // three phases by health thirds (BossPhases.h)
void bramble(Battle&, Character&, double, int);
void gloamwick(Battle&, Character&, double, int);
void chillInReach(Battle&, Character&, double,
                  int);  // the frost-caller: chills the enemies in reach, then one bullet at power P
}  // namespace hook

// clang-format off
inline constexpr Behaviour BEHAVIOURS[] = {
    // name               fire                  fall              flies
    {"aimed_boosted",     hook::aimedBoosted},
    {"ring_of_32",        hook::ringOf32},
    {"heal_in_reach",     hook::healInReach},
    {"boost_in_reach",    hook::boostInReach},
    {"three_rows",        hook::threeRows},
    {"fan_downward",      hook::fanDownward},
    {"fairy_ring",        hook::fairyRing},
    {"gorm",              hook::gorm},
    {"velk",              hook::velk},
    {"hask",              hook::hask},
    {"trudi",             hook::trudi},
    {"aimed",             hook::aimed},
    {"mends",             hook::mend},
    {"splits",            hook::aimed,          hook::splitApart},
    {"flies_to_the_hut",  hook::swoop,          nullptr,          true},
    {"calls",             hook::callLittleOnes},
    {"rushes",            hook::rush},
    {"sleetmaw",          hook::sleetmaw},
    {"bramble",           hook::bramble},
    {"gloamwick",         hook::gloamwick},
    // The guard shoots plainly; its row's name is what the hits look for (BattleCover.cpp).
    {"guard",             hook::aimedBoosted},
    {"chill_in_reach",    hook::chillInReach},
};
// clang-format on

// The place of the behaviour of that name in BEHAVIOURS, or -1. (Compile-time
// checks ask for the place: GCC's sanitizers refuse pointer tests there.)
constexpr int behaviourIndex(std::string_view name) {
    for (std::size_t i = 0; i < std::size(BEHAVIOURS); ++i)
        if (BEHAVIOURS[i].name == name) return static_cast<int>(i);
    return -1;
}

// The behaviour of that name, or null.
constexpr const Behaviour* behaviourNamed(std::string_view name) {
    const int i = behaviourIndex(name);
    return i < 0 ? nullptr : &BEHAVIOURS[i];
}

// A unit without a behaviour of its own shoots at its target.
static_assert(behaviourIndex("aimed") >= 0);
inline constexpr const Behaviour* PLAIN_BEHAVIOUR = &BEHAVIOURS[behaviourIndex("aimed")];
static_assert(behaviourIndex("guard") >= 0);
inline constexpr const Behaviour* GUARD_BEHAVIOUR = &BEHAVIOURS[behaviourIndex("guard")];
