/*
 * Spawns the fourth stage's enemies, several streams of which overlap. Streams that fall on the
 * same t draw from the same random source in the order of the lines, so moving a line changes the
 * battle a seed gives.
 */
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"
#include "battle/WaveTimetable.h"

// A flood of random fuzzballs, thickest from 505 to 995, then trudi.
void runStage4Waves(Battle& s, int t) {
    constexpr const WaveTimetable& T = WAVE_TIMETABLES[3];
    if (t < 500 && t % 15 == 0) {
        const int kind = randomFuzzball(s, 5);
        const int y = s.random.below(550);
        s.spawn(1324, y, kind, SIDE_ENEMY);
    }
    // The wave's own t is excluded. From 505 to 995 this makes 99 fuzzballs.
    if (t > T.bigWaves[0] && t < 1000 && t % 5 == 0) {
        const int kind = randomFuzzball(s, 5);
        const int y = s.random.below(550);
        s.spawn(1824, y, kind, SIDE_ENEMY);
    }
    if (t == 600) spawnRing(s, 1024, 300, unit::MOB_FAIRY_2);
    // Runs from 720 to 1470, 26 times; up to 990 it comes on top of the flood.
    if (t > 700 && t < 1500 && t % 30 == 0) s.spawn(1024, 200 + s.random.below(300), unit::KEDAMA2, SIDE_ENEMY);
    if (t == 1300 || t == 1400 || t == 1500) s.spawn(1500, 100, unit::KEDAMA_STEALTH, SIDE_ENEMY);
    if (t == T.boss) {
        s.spawn(2048, 400, unit::TRUDI, SIDE_ENEMY);
        s.markLastAsEssential(SIDE_ENEMY);
    }
}
