/*
 * Reads a battle's state and tally, without changing them, into totals and chart points. The
 * constructor records the starting values; afterFrame then overwrites the totals from the battle's
 * own counters and adds a chart point when one is due.
 */
#include "replay/BattleStats.h"

#include "battle/WaveTimetable.h"

#include <algorithm>

#include "battle/CharacterIds.h"

double hutHp(const Battle& battle) {
    // The hut is built first and never moves down the list; once it falls another ally may lead it.
    if (battle.allies.empty() || battle.allies.front().type != unit::BASE) return 0.0;
    return std::max(battle.allies.front().hp, 0.0);
}

BattleStats::BattleStats(const Battle& battle) : startMagic(battle.state.magic) {
    const WaveTimetable table = waveTimetable(battle.setup.script());
    bigWaves.assign(table.bigWaves.begin(), table.bigWaves.end());
    boss = table.boss;
    for (int i = 0; i < ALLY_COUNT; ++i) allies[i].type = ALLIES[i].type;
    // Must precede afterFrame, whose minimum would otherwise stay at the field's initial 0.
    hutLowest = hutHp(battle);
    sample(battle);
    afterFrame(battle);
}

void BattleStats::sample(const Battle& battle) {
    samples.push_back({battle.state.frameCount, battle.state.magic, hutHp(battle)});
}

void BattleStats::afterFrame(const Battle& battle) {
    const BattleTally& tally = battle.tally;
    updates = battle.state.frameCount;
    enemiesDefeated = tally.enemiesDefeated;
    magicSpent = tally.magicSpent;
    // Spending is added back to the net change: going from 500 to 300 with 400 spent means 200
    // earned.
    magicEarned = battle.state.magic - startMagic + tally.magicSpent;
    hutLowest = std::min(hutLowest, hutHp(battle));
    for (AllyStats& ally : allies) {
        const auto summoned = tally.alliesSpawned.find(ally.type);
        ally.summons = summoned == tally.alliesSpawned.end() ? 0 : summoned->second;
        ally.damage = tally.damageDealt[ally.type];
    }
    // A jump over several multiples adds one point: at update 130 with 60 due, the next is due at
    // 180.
    if (updates < nextSample) return;
    sample(battle);
    while (nextSample <= updates) nextSample += STATS_SAMPLE_UPDATES;
}
