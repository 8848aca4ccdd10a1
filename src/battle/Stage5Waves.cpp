/*
 * Spawns the fifth stage's enemies, with three big waves and the boss timed by the timetable and
 * the rest by numbers written here. Single spawns need their exact t to come once.
 */
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"
#include "battle/WaveTimetable.h"

// Scouts, tough fuzzballs, a strong ring, a checkerboard of black fuzzballs,
// the big fairy, then hask at 2700.
void runStage5Waves(Battle& s, int t) {
    constexpr const WaveTimetable& T = WAVE_TIMETABLES[4];
    if (t == T.bigWaves[0]) {
        s.spawn(1024, 100, unit::MOB_STEALTH, SIDE_ENEMY);
        s.spawn(1024, 300, unit::MOB_STEALTH, SIDE_ENEMY);
        s.spawn(1024, 500, unit::MOB_STEALTH, SIDE_ENEMY);
    }
    if (t == 100) s.spawn(1124, 500, unit::KEDAMA3_TOUGH, SIDE_ENEMY);
    if (t == 200) s.spawn(1324, 500, unit::KEDAMA3_TOUGH, SIDE_ENEMY);
    if (t == 300) s.spawn(1524, 500, unit::KEDAMA3_TOUGH, SIDE_ENEMY);
    if (t == T.bigWaves[1]) spawnRing(s, 1024, 300, unit::MOB_FAIRY_3);
    // Spawns where column and row are both even or both odd, 8 of the 15 places: y 200, 400 and
    // 600 at x 1624 and 1824, y 300 and 500 at x 1724.
    if (t == T.bigWaves[2])
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 5; ++j)
                if (i % 2 == j % 2) s.spawn(1624 + 100 * i, 200 + 100 * j, unit::KEDAMA_BLACK, SIDE_ENEMY);
    // Multiples of 46 between the bounds run from 736 to 1472, so 17 fuzzballs come, the last
    // before the big fairy at 1500.
    if (t > 700 && t < 1500 && t % 46 == 0) s.spawn(1024, 200 + s.random.below(300), unit::KEDAMA1, SIDE_ENEMY);
    if (t == 1000 || t == 1100 || t == 1200) s.spawn(1500, 100, unit::KEDAMA_STEALTH, SIDE_ENEMY);
    if (t == 1500) s.spawn(1500, 400, unit::MOB_BIG, SIDE_ENEMY);
    if (t == T.boss) {
        s.spawn(2048, 400, unit::HASK, SIDE_ENEMY);
        s.markLastAsEssential(SIDE_ENEMY);
    }
}
