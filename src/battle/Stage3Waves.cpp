/*
 * Spawns the third stage's enemies at written-out places and times. It remembers nothing between
 * calls, so it relies on being called once for each t: the squads, the ring and the boss hang on
 * an exact match.
 */
#include "battle/CharacterIds.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"
#include "battle/WaveTimetable.h"

// Fixed squads, a ring, tough stealth divers from the far right, then velk.
void runStage3Waves(Battle& s, int t) {
    constexpr const WaveTimetable& T = WAVE_TIMETABLES[2];
    if (t == 1) {
        s.spawn(1224, 300, unit::KEDAMA_RED, SIDE_ENEMY);
        s.spawn(1124, 500, unit::KEDAMA_RED, SIDE_ENEMY);
        s.spawn(1324, 500, unit::KEDAMA_RED, SIDE_ENEMY);
    }
    if (t == 200) {
        s.spawn(1324, 500, unit::KEDAMA2_TOUGH, SIDE_ENEMY);
        s.spawn(1124, 500, unit::KEDAMA2_TOUGH, SIDE_ENEMY);
        s.spawn(1224, 300, unit::KEDAMA2_TOUGH, SIDE_ENEMY);
    }
    if (t == 400) {
        s.spawn(1624, 500, unit::KEDAMA3, SIDE_ENEMY);
        s.spawn(1424, 300, unit::KEDAMA3, SIDE_ENEMY);
        s.spawn(1524, 500, unit::KEDAMA3, SIDE_ENEMY);
        // The fairies fill in between the fuzzballs of this squad; the third shares its place,
        // 1524, 500, with one of them.
        s.spawn(1474, 400, unit::MOB_FAIRY, SIDE_ENEMY);
        s.spawn(1574, 400, unit::MOB_FAIRY, SIDE_ENEMY);
        s.spawn(1524, 500, unit::MOB_FAIRY, SIDE_ENEMY);
    }
    if (t == T.bigWaves[0]) spawnRing(s, 2000, 300, unit::MOB_FAIRY_2);
    // Fires at 800, 900 and so on to 1400, seven times. At 1300 and 1400 the next line adds a
    // second diver elsewhere; at 1500 only that line spawns.
    if (t > 700 && t < 1500 && t % 100 == 0) s.spawn(2000, 50, unit::KEDAMA_STEALTH_TOUGH, SIDE_ENEMY);
    if (t == 1300 || t == 1400 || t == 1500) s.spawn(1500, 100, unit::KEDAMA_STEALTH, SIDE_ENEMY);
    if (t == T.boss) {
        s.spawn(2048, 400, unit::VELK, SIDE_ENEMY);
        s.markLastAsEssential(SIDE_ENEMY);
    }
}
