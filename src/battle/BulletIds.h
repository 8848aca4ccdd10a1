#pragma once

// Bullet kind ids (BulletKinds.h). A unit type names the kind it fires.
namespace shot {
inline constexpr int ICE = 33;
inline constexpr int CYAN = 38;
inline constexpr int GREEN = 39;
inline constexpr int ORANGE = 40;
inline constexpr int RED = 41;
inline constexpr int RED_ACCELERATING = 42;
inline constexpr int BLUE = 43;
inline constexpr int ORANGE_STEADY = 44;
inline constexpr int PURPLE = 45;
inline constexpr int BLUE_SLOWING = 46;
inline constexpr int YELLOW_BEAM = 154;
inline constexpr int PINK_BEAM = 155;
}  // namespace shot
