// One battle update as the field grows: from a hundred units and bullets to ten
// thousand of each, spread over the whole field, with every ally kind and the
// fuzzballs facing them, and bullets of both sides in flight. Each iteration is
// one update; every 30 the field starts again from a saved copy, outside the
// timing, so the counts stay near the sizes named. The counters report the
// field as the window starts.
#include <benchmark/benchmark.h>

#include <random>

#include "BattleRun.h"
#include "BenchPlatform.h"
#include "assets/TextureHandler.h"
#include "battle/Battle.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterIds.h"

namespace {
constexpr int WINDOW = 30;

Battle grownField(int units, int bullets) {
    benchBackend();
    TextureHandler::getInstance().loadAll();
    BattleRunSetup setup;
    setup.levels.fill(10);
    Battle field(setup.battleSetup());
    field.allies[0].invincibleFrames = 1 << 30;
    std::mt19937 draw(5);
    std::uniform_real_distribution<double> alongField(100, Battle::FIELD_WIDTH - 100);
    std::uniform_real_distribution<double> height(50, 600);
    std::uniform_real_distribution<double> heading(-3.14, 3.14);
    const int fuzzballs[] = {unit::KEDAMA1, unit::KEDAMA2, unit::KEDAMA3, unit::KEDAMA4, unit::KEDAMA5};
    for (int i = 0; i < units; ++i) {
        if (i % 2 == 0)
            field.spawn(alongField(draw) / 2, height(draw), ALLIES[(i / 2) % ALLY_COUNT].type, SIDE_ALLY);
        else
            field.spawn(Battle::FIELD_WIDTH / 2 + alongField(draw) / 2, height(draw), fuzzballs[(i / 2) % 5],
                        SIDE_ENEMY);
    }
    for (int i = 0; i < bullets; ++i) {
        const BulletKind& kind = BULLET_KINDS[static_cast<std::size_t>(i) % std::size(BULLET_KINDS)];
        field.spawnBullet(alongField(draw), height(draw), heading(draw), 1.0, kind.kind, i % 2);
    }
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

BENCHMARK(battleUpdateOfSize)
    ->Args({100, 100})
    ->Args({300, 300})
    ->Args({1000, 1000})
    ->Args({2000, 5000})
    ->Args({3000, 3000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMicrosecond);
