#pragma once

// Effect kind ids (EffectKinds.h).
namespace fx {
inline constexpr int CLICK_RING = 86;  // where the left button went down
inline constexpr int HIT = 87;
inline constexpr int HEAL = 88;
inline constexpr int STRENGTH = 132;
inline constexpr int ICE = 133;  // on a frozen enemy

// A skill's cut-in is its ally's (assets/AllyTable.h).
}  // namespace fx
