#include <cmath>

#include "base/Easing.h"
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"

void Battle::runWaveScript(int t) { WAVE_SCRIPTS[setup.stage - 1](*this, t); }

void spawnRing(Battle& stage, double cx, double cy, int centreType) {
    for (int k = 0; k < 5; ++k) {
        const double a = (2 * k * GAME_PI) / 5;
        stage.spawn(cx + 100 * std::cos(a), cy + 100 * std::sin(a), unit::KEDAMA1, SIDE_ENEMY);
    }
    stage.spawn(cx, cy, centreType, SIDE_ENEMY);
}

int randomFuzzball(Battle& stage, int n) { return unit::KEDAMA1 + 3 * stage.random.below(n); }
