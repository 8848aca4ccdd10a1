#pragma once
#include <cstdint>

// A hash of the numbers the battle's rules read from tables, so a replay made
// under other numbers is known before it is played. It covers, field by field
// (never raw struct bytes, whose padding and pointers vary between builds):
// the unit types (id, kind, name, hit points, attack, speed, interval, bullet,
// reach, cost and their per-level growth), the bullet kinds' motion, the
// difficulty scales, the skill amounts, the volleys, the effect kinds' lives,
// the allies' order and recruitment (of the six allies the first replays knew:
// an ally added since changes no hash), the price and skill constants, the end
// delay and field size, and the number of wave scripts. The wave scripts and
// the rules' code are not tables: a change there shows as a checkpoint that
// no longer matches.
std::uint64_t rulesHash();
