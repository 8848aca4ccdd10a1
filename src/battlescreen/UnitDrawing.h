#pragma once
#include <array>

#include "battle/Bullet.h"
#include "battle/Character.h"
#include "battle/MakeUnit.h"

// The pictures of every unit type, loaded as the battle screen is built. A unit
// carries only its type and the cell of its animation; the frames' count and
// size are its type row's, as the art is drawn.
class UnitPictures {
public:
    UnitPictures() { clear(); }
    // Every row's frames, through the platform's image cache: an ally's sheet
    // cut into the row's cells, another type's files one per frame. A missing
    // or short file leaves frames that draw nothing.
    void load();
    void clear();
    // The image of a type's cell, or -1.
    int frame(int type, unsigned cell) const;

private:
    std::array<std::array<int, MAX_UNIT_FRAMES>, UNIT_TYPE_SLOTS> handles;
};

// A unit's sprite, centred on it, in its animation's cell.
void drawUnitSprite(const Character& unit, const UnitPictures& pictures, double cameraX);
// The sprite with the hit-point gauge over it.
void drawUnit(const Character& unit, const UnitPictures& pictures, double cameraX);

// The hit-point gauge with its top left corner here, screen pixels, gaugeWidth wide.
void drawGauge(const Character& unit, int left, int top);
// A shielded unit's shield left, over its gauge.
void drawShieldGauge(const Character& unit, int left, int top);
int gaugeWidth(const Character& unit);
// Where drawUnit puts the gauge: centred over the unit up to 200 hit points.
int gaugeLeft(const Character& unit, double cameraX);
int gaugeTop(const Character& unit);

// A bullet turned along its heading, in its kind's picture.
void drawBullet(const Bullet& bullet, double cameraX);
