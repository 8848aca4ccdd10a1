#pragma once
#include <climits>

// Arithmetic on values that come from the save file or grow with a battle's
// length: results beyond an int stop at its limits instead of wrapping. Every
// result that fits is exactly what plain int arithmetic gives.

inline int clampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// base + perLevel * level, as the unit tables grow with a level.
inline int grownByLevel(int base, int perLevel, int level) {
    return clampToInt(static_cast<long long>(base) + static_cast<long long>(perLevel) * level);
}

// int(v) truncated toward zero, held inside the int range (NaN gives 0).
inline int truncateToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}
