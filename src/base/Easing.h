#pragma once
#include <cmath>

// Easing curves of a count t over a duration d, in doubles. The game takes pi as
// 3.1415 wherever a formula uses it, so the curves do too.
constexpr double GAME_PI = 3.1415;

inline double easeOutQuad(double t, double d) {
    double u = 1.0 - t / d;
    return 1.0 - u * u;
}

inline double easeOutQuart(double t, double d) {
    double u = 1.0 - t / d;
    return 1.0 - u * u * u * u;
}

// 1 at t = 0, falling to almost 0 at t = d.
inline double tanEase(double t, double d) {
    double v = 1.0 - (std::tan(-GAME_PI / 4.0 + GAME_PI * t / (2.0 * d)) + 1.0) / 2.0;
    return v * v * v * v;
}
