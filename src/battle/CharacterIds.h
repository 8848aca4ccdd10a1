#pragma once
#include "assets/AllyTable.h"

// Character type ids. The six ally ids are in assets/AllyTable.h, beside the
// ally table, since the save record and the menu read them below the battle.
namespace unit {
inline constexpr int BASE = 37;

inline constexpr int KEDAMA1 = 18;  // fuzzballs 1 to 5 follow in steps of 3
inline constexpr int KEDAMA2 = 21;
inline constexpr int KEDAMA3 = 24;
inline constexpr int KEDAMA4 = 27;
inline constexpr int KEDAMA5 = 30;
inline constexpr int KEDAMA_BIG = 135;
inline constexpr int KEDAMA_RED = 136;
inline constexpr int KEDAMA_BLACK = 137;
inline constexpr int KEDAMA_STEALTH = 138;
inline constexpr int MOB_FAIRY = 139;
inline constexpr int MOB_STEALTH = 140;
inline constexpr int GORM = 141;
inline constexpr int VELK = 142;
inline constexpr int HASK = 143;
inline constexpr int TRUDI = 144;
inline constexpr int KEDAMA2_TOUGH = 145;
inline constexpr int KEDAMA_STEALTH_TOUGH = 146;
inline constexpr int KEDAMA3_TOUGH = 147;
inline constexpr int MOB_FAIRY_2 = 149;
inline constexpr int MOB_FAIRY_3 = 151;
inline constexpr int MOB_BIG = 153;

// The second chapter's kinds, each with a behaviour of its own (FoeBehaviours.cpp),
// and its bosses (MireBosses.cpp).
inline constexpr int MENDER = 100;
inline constexpr int SPLITTER = 101;
inline constexpr int SPLITLING = 102;  // a splitter's halves
inline constexpr int SHIELD_BEARER = 103;
inline constexpr int FLYER = 104;
inline constexpr int CALLER = 105;
inline constexpr int RUSHER = 106;
inline constexpr int SLEETMAW = 110;
inline constexpr int BRAMBLE = 111;
inline constexpr int GLOAMWICK = 112;
}  // namespace unit

// Sides: the list a unit or bullet belongs to.
inline constexpr int SIDE_ALLY = 0;
inline constexpr int SIDE_ENEMY = 1;
