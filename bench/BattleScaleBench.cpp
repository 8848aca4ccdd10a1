// One battle update as the field grows: from a hundred units and bullets to ten
// thousand of each, spread over the whole field, with every ally kind and the
// fuzzballs facing them, and bullets of both sides in flight. Each iteration is
// one update; every 30 the field starts again from a saved copy, outside the
// timing, so the counts stay near the sizes named. The counters report the
// field as the window starts.
#include <benchmark/benchmark.h>

#include "BattleRun.h"
#include "BenchPlatform.h"
#include "GrownField.h"
#include "assets/TextureHandler.h"

namespace {
constexpr int WINDOW = 30;

Battle grownField(int units, int bullets) {
    benchBackend();
    TextureHandler::getInstance().loadAll();
    BattleRunSetup setup;
    setup.levels.fill(10);
    Battle field(setup.battleSetup());
    growField(field, units, bullets);
    return field;
}

void battleUpdateOfSize(benchmark::State& state) {
    const Battle saved = grownField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Battle field = saved;
    int done = 0;
    for (auto _ : state) {
        if (done == WINDOW) {
            state.PauseTiming();
            field = saved;
            done = 0;
            state.ResumeTiming();
        }
        field.runUpdate();
        ++done;
    }
    state.counters["units"] = static_cast<double>(saved.allies.size() + saved.enemies.size());
    state.counters["bullets"] = static_cast<double>(saved.allyBullets.size() + saved.enemyBullets.size());
}
}  // namespace

QUENMIRE_FIELD_SIZES(BENCHMARK(battleUpdateOfSize))->Unit(benchmark::kMicrosecond);
