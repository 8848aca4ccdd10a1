#pragma once
// The fuzzball every small enemy is made from: its colour, fur, eyes and what it
// wears, drawn as a rimmed sprite (Enemies.cpp); the later kinds dress it up
// (MireFoes.cpp).
#include <functional>
#include <string>

#include "Draw.h"

namespace artgen {

class Registry;

enum class Eyes { Cute, Angry, Glowing, Sly };

struct Fuzz {
    Rgb body;
    int bumps = 22;
    double bump = 0.07;
    Eyes eyes = Eyes::Cute;
    double alpha = 1;
    bool crown = false;
    bool wings = false;
    // Drawn over the body inside its rim, about the body's centre (r its radius),
    // for the hop frame 0..2.
    std::function<void(cairo_t*, double r, int frame)> extra = nullptr;
};

// One frame of a fuzzball w x h, standing on the frame's foot; its radius is
// `size` of the width.
void fuzzSprite(cairo_t* cr, int w, int h, const Fuzz& st, int frame, std::uint64_t seed, double size = 0.375);
// The three hop frames "r/<stem><sep>1.png" to 3.
void addFuzzSet(Registry& reg, const std::string& stem, const std::string& sep, const Fuzz& st, std::uint64_t seed);

}  // namespace artgen
