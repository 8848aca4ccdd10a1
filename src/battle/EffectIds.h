#pragma once

// Effect kind ids (EffectKinds.h).
namespace fx {
inline constexpr int CLICK_RING = 86;  // where the left button went down
inline constexpr int HIT = 87;
inline constexpr int HEAL = 88;
inline constexpr int STRENGTH = 132;
inline constexpr int ICE = 133;  // on a frozen enemy

// A skill's cut-in, one per ally.
inline constexpr int CUT_IN_TAVI = 107;
inline constexpr int CUT_IN_BRISA = 108;
inline constexpr int CUT_IN_ORIEL = 109;
inline constexpr int CUT_IN_PIMMA = 110;
inline constexpr int CUT_IN_DESSA = 111;
inline constexpr int CUT_IN_KOVA = 112;
}  // namespace fx
