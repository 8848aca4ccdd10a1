#pragma once
#include <array>
#include <iterator>
#include <string_view>

#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "battle/BulletIds.h"
#include "battle/CharacterIds.h"

// What a unit of each type is. Allies grow with their level L from the save data
// (the formulas are beside their rows in assets/AllyTable.h).
// The interval stops at 0 (an attack every tick): levels have no cap, and past
// level 40 (pimma) and 35 (kova) it would turn negative and the ally never attack.
// Enemies grow with the difficulty instead (DifficultyScaling.h).
enum class UnitKind {
    ALLY,   // one sheet of ALLY_SHEET_CELLS square cells, levelled, never scaled by difficulty
    // Built at level 0 and without scaling, so its row's numbers are what it gets in each battle.
    BASE,   // the player's base: separate files, never scaled
    // Scaling multiplies what the row has already put into the unit, so it has to run after the
    // row's numbers are set.
    ENEMY,  // separate files in frame order, scaled by difficulty
};

// An ally's sheet: this many square cells of this many pixels in one row.
inline constexpr int ALLY_SHEET_CELLS = 4;
inline constexpr int ALLY_CELL = 96;

struct CharacterType {
    int id;
    UnitKind kind;
    const char* name;
    std::array<const char*, 3> images;  // an ally's sheet or the frames in order
    int hp, hpPerLevel;
    double attack, attackPerLevel, attackDivisor;
    double speed;
    int interval, intervalPerLevel;
    int bulletType;
    int reach, reachPerLevel;
    int cost;
    // What it does beyond its numbers: a behaviour's name (Behaviours.h).
    std::string_view behaviour = "aimed";
    // The size of one frame in pixels, as the art is drawn (an ally's is its sheet's cell).
    int frameWidth = ALLY_CELL, frameHeight = ALLY_CELL;
    // The chapter that brought it: the replays' rules hash counts the first's.
    int chapter = 1;
    // A shield's own hit points: it stops bullets from the front until spent.
    int shield = 0;
    // The kind it brings onto the field (a splitter's halves, a caller's little
    // ones) and how many: the halves it falls into, the most it calls.
    int offspring = -1;
    int offspringCount = 0;

    // Frames of its animation: an ally's sheet's cells, else one per file.
    constexpr unsigned frameCount() const {
        if (kind == UnitKind::ALLY) return ALLY_SHEET_CELLS;
        unsigned n = 0;
        for (const char* image : images) n += image ? 1 : 0;
        return n;
    }
};

// clang-format off
inline constexpr CharacterType OTHER_TYPES[] = {
    // id                        kind             name                    images                                                                       hp    /L attack /L   div  speed interval/L  bullet                  reach /L  cost behaviour           frame w, h
    {unit::BASE,                 UnitKind::BASE,  "base",                 {"r/base.png"},                                                              30,   0, 0.0,   0.0, 1.0, 0.0,  999, 0,  shot::ICE,              0,    0,  0, "aimed",           128, 128},
    {unit::KEDAMA1,              UnitKind::ENEMY, "kedama1",              {"r/kedama1-1.png", "r/kedama1-2.png", "r/kedama1-3.png"},                   5,    0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              701,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA2,              UnitKind::ENEMY, "kedama2",              {"r/kedama2-1.png", "r/kedama2-2.png", "r/kedama2-3.png"},                   5,    0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              701,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA3,              UnitKind::ENEMY, "kedama3",              {"r/kedama3-1.png", "r/kedama3-2.png", "r/kedama3-3.png"},                   5,    0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              701,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA4,              UnitKind::ENEMY, "kedama4",              {"r/kedama4-1.png", "r/kedama4-2.png", "r/kedama4-3.png"},                   5,    0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              701,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA5,              UnitKind::ENEMY, "kedama5",              {"r/kedama5-1.png", "r/kedama5-2.png", "r/kedama5-3.png"},                   5,    0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              701,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA2_TOUGH,        UnitKind::ENEMY, "kedama2_tough",        {"r/kedama2-1.png", "r/kedama2-2.png", "r/kedama2-3.png"},                   15,   0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              201,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA3_TOUGH,        UnitKind::ENEMY, "kedama3_tough",        {"r/kedama3-1.png", "r/kedama3-2.png", "r/kedama3-3.png"},                   30,   0, 7.0,   0.0, 1.0, -1.0, 50,  0,  shot::RED,              201,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA_BIG,           UnitKind::ENEMY, "kedama_big",           {"r/kedama_big1.png", "r/kedama_big2.png", "r/kedama_big3.png"},             150,  0, 6.0,   0.0, 1.0, -0.3, 40,  0,  shot::RED,              700,  0,  0, "three_rows",      140, 140},
    {unit::KEDAMA_RED,           UnitKind::ENEMY, "kedama_red",           {"r/kedama_red1.png", "r/kedama_red2.png", "r/kedama_red3.png"},             20,   0, 9.0,   0.0, 1.0, -1.0, 7,   0,  shot::PURPLE,           400,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA_BLACK,         UnitKind::ENEMY, "kedama_black",         {"r/kedama_black1.png", "r/kedama_black2.png", "r/kedama_black3.png"},       60,   0, 17.0,  0.0, 1.0, -2.0, 40,  0,  shot::GREEN,            300,  0,  0, "aimed",            56,  56},
    {unit::KEDAMA_STEALTH,       UnitKind::ENEMY, "kedama_stealth",       {"r/kedama_stealth1.png", "r/kedama_stealth2.png", "r/kedama_stealth3.png"}, 3,    0, 40.0,  0.0, 1.0, -5.0, 40,  0,  shot::GREEN,            500,  0,  0, "fan_downward",     56,  56},
    {unit::KEDAMA_STEALTH_TOUGH, UnitKind::ENEMY, "kedama_stealth_tough", {"r/kedama_stealth1.png", "r/kedama_stealth2.png", "r/kedama_stealth3.png"}, 30,   0, 20.0,  0.0, 1.0, -6.0, 50,  0,  shot::RED,              401,  0,  0, "fan_downward",     56,  56},
    {unit::MOB_FAIRY,            UnitKind::ENEMY, "mob_fairy",            {"r/mob_faily1.png", "r/mob_faily2.png", "r/mob_faily3.png"},                25,   0, 6.0,   0.0, 1.0, -0.3, 40,  0,  shot::CYAN,             500,  0,  0, "fairy_ring",       72,  72},
    {unit::MOB_FAIRY_2,          UnitKind::ENEMY, "mob_fairy_2",          {"r/mob_faily1.png", "r/mob_faily2.png", "r/mob_faily3.png"},                30,   0, 17.0,  0.0, 1.0, -0.3, 35,  0,  shot::CYAN,             500,  0,  0, "fairy_ring",       72,  72},
    {unit::MOB_FAIRY_3,          UnitKind::ENEMY, "mob_fairy_3",          {"r/mob_faily1.png", "r/mob_faily2.png", "r/mob_faily3.png"},                120,  0, 44.0,  0.0, 1.0, -0.3, 40,  0,  shot::CYAN,             500,  0,  0, "fairy_ring",       72,  72},
    {unit::MOB_STEALTH,          UnitKind::ENEMY, "mob_stealth",          {"r/mob_stealth1.png", "r/mob_stealth2.png", "r/mob_stealth3.png"},          10,   0, 6.0,   0.0, 1.0, -3.0, 40,  0,  shot::GREEN,            500,  0,  0, "fairy_ring",       72,  72},
    {unit::MOB_BIG,              UnitKind::ENEMY, "mob_big",              {"r/mob_big1.png", "r/mob_big2.png", "r/mob_big3.png"},                      1000, 0, 100.0, 0.0, 1.0, -1.0, 100, 0,  shot::GREEN,            999,  0,  0, "aimed",           180, 180},
    {unit::GORM,                 UnitKind::ENEMY, "gorm",                 {"r/gorm.png"},                                                              400,  0, 14.0,  0.0, 1.0, -1.7, 0,   0,  shot::RED,              1600, 0,  0, "gorm",            180, 200},
    {unit::VELK,                 UnitKind::ENEMY, "velk",                 {"r/velk.png"},                                                              800,  0, 1.0,   0.0, 1.0, -1.0, 0,   0,  shot::RED,              1600, 0,  0, "velk",            180, 200},
    {unit::TRUDI,                UnitKind::ENEMY, "trudi",                {"r/trudi.png"},                                                             1000, 0, 7.0,   0.0, 1.0, -1.0, 0,   0,  shot::RED,              1900, 0,  0, "trudi",           180, 200},
    {unit::HASK,                 UnitKind::ENEMY, "hask",                 {"r/hask.png"},                                                              2000, 0, 7.0,   0.0, 1.0, -1.0, 0,   0,  shot::RED,              1500, 0,  0, "hask",            180, 200},
    // The second chapter's. A mender's attack is what it heals per pulse; a caller fires nothing.
    // id                        kind             name                    images                                                                       hp    /L attack /L   div  speed interval/L  bullet                  reach /L  cost behaviour           frame w, h  chapter shield offspring         count
    {unit::MENDER,               UnitKind::ENEMY, "mender",               {"r/mender1.png", "r/mender2.png", "r/mender3.png"},                         40,   0, 2.0,   0.0, 1.0, -0.6, 30,  0,  shot::RED,              420,  0,  0, "mends",            64,  64, 2,      0,     -1,               0},
    {unit::SPLITTER,             UnitKind::ENEMY, "splitter",             {"r/splitter1.png", "r/splitter2.png", "r/splitter3.png"},                   60,   0, 8.0,   0.0, 1.0, -0.8, 50,  0,  shot::RED,              500,  0,  0, "splits",           72,  72, 2,      0,     unit::SPLITLING,  2},
    {unit::SPLITLING,            UnitKind::ENEMY, "splitling",            {"r/splitling1.png", "r/splitling2.png", "r/splitling3.png"},                12,   0, 5.0,   0.0, 1.0, -1.6, 40,  0,  shot::RED,              400,  0,  0, "aimed",            44,  44, 2},
    {unit::SHIELD_BEARER,        UnitKind::ENEMY, "shield_bearer",        {"r/shield_bearer1.png", "r/shield_bearer2.png", "r/shield_bearer3.png"},    40,   0, 7.0,   0.0, 1.0, -0.6, 60,  0,  shot::ORANGE,           450,  0,  0, "aimed",            72,  72, 2,      60},
    {unit::FLYER,                UnitKind::ENEMY, "flyer",                {"r/flyer1.png", "r/flyer2.png", "r/flyer3.png"},                            15,   0, 6.0,   0.0, 1.0, -1.5, 30,  0,  shot::PURPLE,           160,  0,  0, "flies_to_the_hut", 56,  56, 2},
    {unit::CALLER,               UnitKind::ENEMY, "caller",               {"r/caller1.png", "r/caller2.png", "r/caller3.png"},                         50,   0, 0.0,   0.0, 1.0, -0.4, 150, 0,  shot::RED,              900,  0,  0, "calls",            72,  72, 2,      0,     unit::KEDAMA1,    4},
    {unit::RUSHER,               UnitKind::ENEMY, "rusher",               {"r/rusher1.png", "r/rusher2.png", "r/rusher3.png"},                         10,   0, 30.0,  0.0, 1.0, -4.0, 0,   0,  shot::RED_ACCELERATING, 70,   0,  0, "rushes",           56,  56, 2},
    {unit::SLEETMAW,             UnitKind::ENEMY, "sleetmaw",             {"r/sleetmaw.png"},                                                          2600, 0, 20.0,   0.0, 1.0, -0.8, 0,   0,  shot::CYAN,             1600, 0,  0, "sleetmaw",        180, 200, 2},
    {unit::BRAMBLE,              UnitKind::ENEMY, "bramble",              {"r/bramble.png"},                                                           3600, 0, 22.0,   0.0, 1.0, -0.6, 0,   0,  shot::ORANGE,           1600, 0,  0, "bramble",         180, 200, 2},
    {unit::GLOAMWICK,            UnitKind::ENEMY, "gloamwick",            {"r/gloamwick.png"},                                                         4800, 0, 24.0,   0.0, 1.0, -0.7, 0,   0,  shot::PURPLE,           1600, 0,  0, "gloamwick",       180, 200, 2,      0,     unit::FLYER,      6},
};
// clang-format on

// What an ally's way of attacking is among the behaviours (Behaviours.h).
constexpr std::string_view allyBehaviour(AllyAttack attack) {
    switch (attack) {
    case AllyAttack::Aimed:
        return "aimed_boosted";
    case AllyAttack::Ring:
        return "ring_of_32";
    case AllyAttack::Heal:
        return "heal_in_reach";
    case AllyAttack::Boost:
        return "boost_in_reach";
    case AllyAttack::Guard:
        return "guard";
    case AllyAttack::Chill:
        return "chill_in_reach";
    }
    return "aimed_boosted";
}

// Every unit type: the allies' rows made from the ally table (in type id
// order), then the base and the enemies.
inline constexpr auto CHARACTER_TYPES = [] {
    std::array<CharacterType, ALLY_COUNT + std::size(OTHER_TYPES)> types{};
    std::size_t at = 0;
    // Rows are matched by id, not by pointer: GCC's sanitizers refuse a
    // pointer's test against null in a constant expression.
    for (int type = 0; type <= MAX_ALLY_TYPE; ++type)
        for (const Ally& ally : ALLIES) {
            if (ally.type != type) continue;
            const AllyNumbers& n = ally.numbers;
            types[at++] = {ally.type,
                           UnitKind::ALLY,
                           ally.name,
                           {ally.images.sheet},
                           n.hp,
                           n.hpPerLevel,
                           n.attack,
                           n.attackPerLevel,
                           n.attackDivisor,
                           n.speed,
                           n.interval,
                           n.intervalPerLevel,
                           n.shot,
                           n.reach,
                           n.reachPerLevel,
                           n.cost,
                           allyBehaviour(n.attackKind)};
        }
    for (const CharacterType& other : OTHER_TYPES) types[at++] = other;
    return types;
}();

// The row of a type id, or nullptr for an id outside the table.
constexpr const CharacterType* findUnitType(int type) { return findRow(CHARACTER_TYPES, &CharacterType::id, type); }
