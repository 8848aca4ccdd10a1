#pragma once
#include <array>

#include "base/FindRow.h"
#include "battle/CharacterIds.h"
#include "text/Text.h"

// What the battle screen says of the second chapter's foes, in the player's
// language: a kind's name with what it does, shown the first time one enters a
// battle; a boss's name with a line as it walks in and as it enters each later
// phase (battle/BossPhases.h). English here, the rest in the catalogues.
struct FoeWords {
    int type;
    const char* name;
    const char* line;                     // a kind: what it does; a boss: as it walks in
    std::array<const char*, 2> phases{};  // a boss: as it enters its second and third phase
    bool boss() const { return phases[0] != nullptr; }
};

// clang-format off
inline constexpr FoeWords FOE_WORDS[] = {
    {unit::MENDER,        N_("Mender"),        N_("It heals the enemies near it. Defeat it first!")},
    {unit::SPLITTER,      N_("Splitter"),      N_("Defeat it and it falls into two smaller ones.")},
    {unit::SHIELD_BEARER, N_("Shield-bearer"), N_("Its shield stops shots from the front until it breaks.")},
    {unit::FLYER,         N_("Flyer"),         N_("It flies over your line, straight for the hut!")},
    {unit::CALLER,        N_("Caller"),        N_("It calls fuzzballs onto the field, a few at most.")},
    {unit::RUSHER,        N_("Rusher"),        N_("It runs in fast and strikes once, with all it has.")},
    {unit::SLEETMAW,      N_("Sleetmaw"),      N_("Sleetmaw crawls out of the frozen marsh!"),
     {N_("Sleetmaw's breath turns into a blizzard!"), N_("Sleetmaw is in a frenzy!")}},
    {unit::BRAMBLE,       N_("Old Bramble"),   N_("Old Bramble wakes beneath the mire!"),
     {N_("Old Bramble hurls its heavy thorns!"), N_("Thorns rain down from the sky!")}},
    {unit::GLOAMWICK,     N_("Gloamwick"),     N_("Gloamwick's lantern glows in the fog!"),
     {N_("Gloamwick's lights begin to whirl!"), N_("Gloamwick calls its flyers!")}},
};
// clang-format on

constexpr const FoeWords* foeWords(int type) { return findRow(FOE_WORDS, &FoeWords::type, type); }
