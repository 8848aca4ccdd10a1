/*
 * Spawns the second stage's enemies: random trickles by the remainder of t, single waves at an
 * exact t, which must therefore not be skipped or repeated.
 */
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"
#include "battle/WaveTimetable.h"

// Fuzzballs at the middle of the field, a fairy ring, stealth divers, then gorm.
void runStage2Waves(Battle& s, int t) {
    constexpr const WaveTimetable& T = WAVE_TIMETABLES[1];
    if (t < 500 && t % 80 == 0) s.spawn(1024, 200 + s.random.below(300), unit::KEDAMA2, SIDE_ENEMY);
    if (t == T.bigWaves[0]) spawnRing(s, 1024, 300, unit::MOB_FAIRY);
    // Both ends are excluded, so this runs from 950 to 1650, 15 fuzzballs at y 200 to 499.
    if (t > 900 && t < 1700 && t % 50 == 0) s.spawn(1024, 200 + s.random.below(300), unit::KEDAMA2, SIDE_ENEMY);
    if (t == 1400 || t == 1500 || t == 1600) s.spawn(1500, 100, unit::KEDAMA_STEALTH, SIDE_ENEMY);
    if (t == T.boss) {
        s.spawn(2048, 400, unit::GORM, SIDE_ENEMY);
        s.markLastAsEssential(SIDE_ENEMY);
    }
}
