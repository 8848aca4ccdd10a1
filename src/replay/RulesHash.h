#pragma once
#include <cstdint>

#include "battle/BattleSetup.h"
#include "stages/StageScript.h"

// A hash of the numbers the battle's rules read from tables, so a replay made
// under other numbers is known before it is played. It covers, field by field
// (never raw struct bytes, whose padding and pointers vary between builds):
// the unit types (id, kind, name, hit points, attack, speed, interval, bullet,
// reach, cost and their per-level growth), the bullet kinds' motion, the
// difficulty scales, the skill amounts, the volleys, the effect kinds' lives,
// the allies' order and recruitment (of the six allies the first replays knew:
// an ally added since changes no hash), the price and skill constants, the end
// delay and field size. The rules' code is no table: a change there shows as a
// checkpoint that no longer matches.

// What a replay of this setup is checked against: the tables above, with the
// rows of only the unit types the battle can meet (the allies, the base and
// the kinds its stage's script sends), and the script itself. Adding a stage or
// an enemy kind leaves the hash of every other stage's battles as it was.
std::uint64_t rulesHashFor(const BattleSetup& setup);

// The hash of the replays that named their stage by number (formats 1 and 2):
// every unit type's row, and the five-stage game's count of wave scripts in
// place of the script. Those replays are checked against it.
std::uint64_t numberedStageRulesHash();

// A stage script's rules, steps and marks: two scripts with one hash play alike.
std::uint64_t scriptHash(const stage_script::Script& script);
