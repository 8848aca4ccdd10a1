/*
 * Puts a wave's enemies on the field for update t. Battle::runWaveScript hands t to the endless
 * battle or to the stage's script, where each rule that fires runs its run of steps in table
 * order. A step's shape sets the places, and random draws from the battle's generator fill in
 * kinds and, for single units, positions.
 */
#include <cmath>

#include "base/Easing.h"
#include "battle/Battle.h"
#include "battle/CharacterIds.h"
#include "battle/WaveScripts.h"

namespace {
using namespace stage_script;

int drawKind(Battle& b, const Script& s, const Step& p) {
    // A single kind costs no random draw, so it leaves the generator's sequence untouched.
    if (p.kindCount == 1) return s.kinds[p.kindFirst];
    return s.kinds[p.kindFirst + b.random.below(p.kindCount)];
}

double drawValue(Battle& b, const Value& v) { return v.spread > 0 ? v.base + b.random.below(v.spread) : v.base; }

void runStep(Battle& b, const Script& s, const Step& p) {
    switch (p.shape) {
    case Shape::ONE: {
        // Drawn in separate statements because C++ leaves the evaluation order of arguments open,
        // and the order of draws decides the result.
        const int kind = drawKind(b, s, p);
        const double x = drawValue(b, p.x);
        const double y = drawValue(b, p.y);
        b.spawn(x, y, kind, SIDE_ENEMY);
        // Must directly follow the spawn: it marks the last enemy in the list.
        if (p.boss) b.markLastAsEssential(SIDE_ENEMY);
        break;
    }
    case Shape::LINE:
        for (int k = 0; k < p.count; ++k)
            b.spawn(p.x.base + p.dx * k, p.y.base + p.dy * k, drawKind(b, s, p), SIDE_ENEMY);
        break;
    case Shape::RING:
        for (int k = 0; k < p.count; ++k) {
            const double a = (2 * k * GAME_PI) / p.count;
            b.spawn(p.x.base + p.radius * std::cos(a), p.y.base + p.radius * std::sin(a), drawKind(b, s, p),
                    SIDE_ENEMY);
        }
        if (p.centreKind >= 0) b.spawn(p.x.base, p.y.base, p.centreKind, SIDE_ENEMY);
        break;
    case Shape::CHECKER:
        // Fills cells whose column and row are both even or both odd: 3 by 3 gives 5 units.
        for (int i = 0; i < p.count; ++i)
            for (int j = 0; j < p.rows; ++j)
                if (i % 2 == j % 2) b.spawn(p.x.base + p.dx * i, p.y.base + p.dy * j, drawKind(b, s, p), SIDE_ENEMY);
        break;
    }
}
}  // namespace

void runStageScript(Battle& battle, const Script& script, int t) {
    for (const Rule& rule : script.rules) {
        if (!fires(script, rule, t)) continue;
        for (int i = 0; i < rule.stepCount; ++i) runStep(battle, script, script.steps[rule.stepFirst + i]);
    }
}

void Battle::runWaveScript(int t) {
    if (setup.endlessSeed)
        endless.step(*this, t);
    else
        runStageScript(*this, setup.script(), t);
}
