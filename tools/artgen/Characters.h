#pragma once
// The little people of the game. One parametric figure is shared by the
// allies, their portraits and cut-ins, the fairies and the human bosses, so
// they all share proportions and line work.
#include <array>
#include <string_view>

#include "Draw.h"
#include "assets/AllyTable.h"

namespace artgen {

enum class Gear {
    None,
    CatHood,
    Sprout,
    SunCrown,
    BunnyEars,
    WitchHat,
    Headband,
    Halo,
    IceCrown,
    FairyBow,
    Helmet,
    Earmuffs
};
enum class Back { None, Cape, AngelWings, FairyWings, StormCloud };
enum class Held {
    None,
    Snowball,
    LeafStaff,
    StarWand,
    HeartShield,
    MoonWand,
    Mitten,
    Trumpet,
    IceScepter,
    StormStaff,
    TowerShield,
    SnowflakeWand
};
enum class Hair { Bob, Long, Twintails, Ponytail, Spiky };
enum class Face { Smile, Joy, Determined, Angry, Smug, Sad };

struct Look {
    Rgb outfit;
    Rgb hair;
    Rgb accent;  // trims, hat bands, items
    Rgb gearColour;
    Rgb eye;
    Gear gear = Gear::None;
    Back back = Back::None;
    Held held = Held::None;
    Hair hairStyle = Hair::Bob;
    Rgb skin = hex(0xffe4d2);
};

struct Pose {
    double bob = 0;   // vertical lift of the body (feet stay down)
    double step = 0;  // -1..1: which foot is ahead
    double sway = 0;  // -1..1: ears, scarves and wings swing with it
    Face face = Face::Smile;
    bool armUp = false;
    double ink = 1.6;  // outline width in figure units
    bool shadow = true;
};

// Draws the figure in a 96 x 96 box centred on the origin, feet on y = 44,
// facing +x. Callers translate, scale or mirror first.
void drawChibi(cairo_t* cr, const Look& look, const Pose& pose);

// An ally is the game's row (assets/AllyTable.h), which names its files; how it
// looks is the art's own, found by the ally's name.
struct AllyInfo {
    std::string_view key;  // file stem: "tavi"
    Look look;
};
// Stops the generator with the ally's name when it has no look here.
AllyInfo allyInfo(const Ally& a);

// Walk cycle frame f of n: bob, step and sway for the figure.
Pose walkPose(int frame, int frames);

// The ally's head and shoulders filling (x, y, w, h), on its own colour.
void drawPortrait(cairo_t* cr, const Ally& a, double x, double y, double w, double h, Face face = Face::Smile);

}  // namespace artgen
