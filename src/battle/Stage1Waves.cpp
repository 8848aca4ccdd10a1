/*
 * Spawns the first stage's enemies from the update count t alone. Single waves test for an exact
 * t, so a skipped t loses its wave and a repeated one doubles it.
 */
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"
#include "battle/WaveTimetable.h"

// Stray fuzzballs, a wall of ten, then the big fuzzball at 1200.
void runStage1Waves(Battle& s, int t) {
    constexpr const WaveTimetable& T = WAVE_TIMETABLES[0];
    if (t % 70 == 0 && t < 500) {
        // Kind is drawn before y in separate statements, which fixes the order of the random
        // draws.
        const int kind = randomFuzzball(s, 4);
        const int y = s.random.below(500);
        s.spawn(1124, y, kind, SIDE_ENEMY);
    }
    if (t == T.bigWaves[0])
        for (int k = 0; k < 10; ++k) s.spawn(2024, 80 + 50 * k, unit::KEDAMA1, SIDE_ENEMY);
    if (t == T.boss) {
        s.spawn(2048, 400, unit::KEDAMA_BIG, SIDE_ENEMY);
        // Called before the two escorts are spawned, while the boss is still the last enemy.
        s.markLastAsEssential(SIDE_ENEMY);
        s.spawn(1948, 300, unit::KEDAMA1, SIDE_ENEMY);
        s.spawn(1948, 500, unit::KEDAMA1, SIDE_ENEMY);
    }
}
