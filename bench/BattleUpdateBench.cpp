// One battle update at the heaviest moments of the game, with a full field:
// stage 4 at LUNATIC while its fuzzball flood peaks, and stage 5 while hask
// fires its rings. Each iteration is one update from a window of the battle;
// the window restarts from a saved copy of the scene, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchPlatform.h"
#include "BattleRun.h"
#include "assets/TextureHandler.h"
#include "battle/PanelPrice.h"
#include "battlescreen/StageScene.h"

namespace {
// Summons every ally the magic pays for, by the panel's price rule, and keeps
// the base alive so the battle reaches its peak with both sides at full strength.
void summonWhatMagicPays(Battle& s) {
    for (const Ally& ally : ALLIES) {
        const int type = ally.type;
        const int living = s.countAlliesByType()[type];
        const int cost = summonPrice(type, living);
        if (canPay(s.state.magic, cost)) {
            s.spawn(s.cameraX, 500 + living % 30, type, 0);
            s.state.magic -= cost;
        }
    }
    s.allies[0].invincibleFrames = 1000;
}

struct Peak {
    int stage;
    int difficulty;
    int allyLevel;
    int windowStart;   // updates run before the measured window
    int windowLength;  // updates measured, then the window starts again
};

void battleUpdateAt(benchmark::State& state, Peak peak) {
    benchBackend();
    BattleRunSetup setup;
    setup.stage = peak.stage;
    setup.difficulty = peak.difficulty;
    setup.levels.fill(peak.allyLevel);
    TextureHandler::getInstance().loadAll();
    Battle scene(setup.battleSetup());
    while (scene.state.frameCount < peak.windowStart) {
        summonWhatMagicPays(scene);
        scene.frame({});
    }
    const Battle saved = scene;

    int done = 0;
    for (auto _ : state) {
        if (done == peak.windowLength) {
            state.PauseTiming();
            scene = saved;
            done = 0;
            state.ResumeTiming();
        }
        scene.runUpdate();
        ++done;
    }
    state.counters["units"] = static_cast<double>(saved.allies.size() + saved.enemies.size());
    state.counters["bullets"] = static_cast<double>(saved.allyBullets.size() + saved.enemyBullets.size());
}
}  // namespace

// Stage 4 spawns a fuzzball every 5 updates from 505 to 995; a level-1 army
// hardly thins the flood at LUNATIC. The single update is the last spawn's.
BENCHMARK_CAPTURE(battleUpdateAt, stage4_lunatic_flood, Peak{4, 3, 1, 960, 60})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(battleUpdateAt, stage4_lunatic_flood_peak_update, Peak{4, 3, 1, 995, 1})
    ->Unit(benchmark::kMicrosecond);
// hask is marked after update 2700, so update 2701 + B runs boss clock B: the
// emitter ring fires at B = 201 to 299, the rings of 60 at 310, 320 and 330.
BENCHMARK_CAPTURE(battleUpdateAt, stage5_lunatic_hask_rings, Peak{5, 3, 10, 2900, 140})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(battleUpdateAt, stage5_lunatic_hask_ring_of_60, Peak{5, 3, 10, 3010, 1})
    ->Unit(benchmark::kMicrosecond);
