#include "battle/Battle.h"

#include <cmath>

#include "base/Easing.h"
#include "battle/BulletIds.h"
#include "battle/VolleyKinds.h"

void Battle::fireVolley(Character& unit, double angle, int side) {
    const double x = unit.x;
    const double y = unit.y;
    const double powerP = unit.attack * unit.attackFactor * unit.powerFactor;
    const double powerE = unit.attack * unit.attackFactor;
    const double powerA = unit.attack;
    const double factorF = unit.attackFactor;
    const int kind = unit.bulletType;
    firingType = unit.type;

    switch (volleyOf(unit.type)) {
    case Volley::AIMED_P:
        spawnBullet(x, y, angle, powerP, kind, side);
        break;
    case Volley::RING_32:
        // The whole ring, whatever the aim.
        for (int i = 0; i < 32; ++i) spawnBullet(x, y, i * GAME_PI / 16, powerP, kind, side);
        break;
    case Volley::HEAL:
        healAlliesInWindow(x, unit.currentReach(), powerP);
        break;
    case Volley::BOOST:
        boostAlliesInWindow(x, unit.currentReach(), powerA);
        break;
    case Volley::BIG_FUZZBALL: {
        for (int i = 0; i < 3; ++i) spawnBullet(x, y, angle + (i - 1) * 0.3, factorF * 5, kind, side);
        const double x40 = x - 40 * std::cos(angle), y40 = y - 40 * std::sin(angle);
        for (int i = 0; i < 5; ++i) spawnBullet(x40, y40, angle + (i - 2) * 0.2, factorF * 3, kind, side);
        const double x60 = x - 60 * std::cos(angle), y60 = y - 60 * std::sin(angle);
        for (int i = 0; i < 7; ++i) spawnBullet(x60, y60, angle + (i - 3) * 0.1, factorF * 3, kind, side);
        break;
    }
    case Volley::DOWNWARD_FAN: {
        const double x60 = x - 60 * std::cos(angle), y60 = y - 60 * std::sin(angle);
        for (int i = 0; i < 7; ++i) spawnBullet(x60, y60, GAME_PI / 2 + (i - 3) * 0.2, powerA, kind, side);
        break;
    }
    case Volley::FAIRY_RING:
        for (int i = 0; i < 20; ++i) spawnBullet(x, y, 2 * i * GAME_PI / 20, powerA, shot::PURPLE, side);
        break;
    case Volley::GORM:
        fireGormPattern(unit, angle);
        break;
    case Volley::VELK:
        fireVelkPattern(unit);
        break;
    case Volley::HASK:
        fireHaskPattern(unit, angle);
        break;
    case Volley::TRUDI:
        fireTrudiPattern(unit, angle);
        break;
    case Volley::AIMED_E:
        spawnBullet(x, y, angle, powerE, kind, side);
        break;
    }
    firingType = -1;
}
