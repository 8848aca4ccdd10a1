// A whole drawn frame at the game's heaviest moments, as the player sees it:
// at double speed, two battle updates and the drawing of the battle screen
// through SDL's software renderer offscreen, with the clear and the present
// (flush) around them. Stage 4 at LUNATIC while its fuzzball flood peaks, and
// stage 5 while hask fires its rings; the greedy panel player fights with
// every ally at level 30, and the base is kept alive so the field stays full.
// Each iteration is one frame of a window of the battle; the window restarts
// from a saved copy of the scene, outside the timing. "worst_ms" is the
// slowest frame seen. Runs from the run folder (it changes there itself).
// With QUENMIRE_FRAME_BENCH_FULLSCREEN=1 (and a display) the frame is also
// copied, scaled, to a full-screen window, as the game does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "SimScreen.h"
#include "assets/TextureHandler.h"
#include "BattleRun.h"
#include "GrownField.h"
#include "PanelGreedyPlayer.h"
#include "battlescreen/StageScene.h"

namespace {
HeadlessPlatform& mouse() {
    static HeadlessPlatform m;
    return m;
}

OffscreenScreen& screen() {
    static OffscreenScreen s(mouse(), std::getenv("QUENMIRE_FRAME_BENCH_FULLSCREEN") != nullptr);
    static bool opened = [] {
        if (!std::filesystem::exists("r") && ::chdir(QUENMIRE_STAGE_DIR) != 0)
            std::fprintf(stderr, "cannot enter %s\n", QUENMIRE_STAGE_DIR);
        mouse().setRecording(false);
        const bool ok = s.open();
        setPlatform(&s);
        return ok;
    }();
    (void)opened;
    return s;
}

struct Peak {
    int stage;
    int windowStart;   // battle updates played before the measured window
    int windowFrames;  // frames measured, then the window starts again
};

void frame(StageScene& scene, PanelGreedyPlayer& player) {
    scene.play(player.commands(scene));
    scene.battle.allies[0].invincibleFrames = 1000;
    screen().nextFrame();
}

void drawnFrameAt(benchmark::State& state, Peak peak) {
    OffscreenScreen& sdl = screen();
    BattleRunSetup setup;
    setup.stage = peak.stage;
    setup.difficulty = 3;
    setup.levels.fill(30);  // normal speed: the player clicks x2 first
    TextureHandler::getInstance().loadAll();
    StageScene scene(setup.battleSetup());
    PanelGreedyPlayer player(true);
    while (scene.battle.state.frameCount < peak.windowStart) frame(scene, player);
    const StageScene saved = scene;
    const PanelGreedyPlayer savedPlayer = player;

    double worst = 0.0;
    int done = 0;
    for (auto _ : state) {
        if (done == peak.windowFrames) {
            state.PauseTiming();
            scene = saved;
            player = savedPlayer;
            done = 0;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        frame(scene, player);
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++done;
    }
    state.counters["worst_ms"] = worst;
    const Battle& at = saved.battle;
    state.counters["units"] = static_cast<double>(at.allies.size() + at.enemies.size());
    state.counters["bullets"] = static_cast<double>(at.allyBullets.size() + at.enemyBullets.size());
    state.SetLabel(sdl.rendererName());
}
// The same frame over a field grown to a size (bench/GrownField.h), the view at
// the middle of the field, nobody at the panel. Every 30 frames the field starts
// again from a saved copy, outside the timing.
void drawnFrameOfSize(benchmark::State& state) {
    OffscreenScreen& sdl = screen();
    BattleRunSetup setup;
    setup.levels.fill(10);
    TextureHandler::getInstance().loadAll();
    StageScene scene(setup.battleSetup());
    growField(scene.battle, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.battle.cameraX = Battle::VIEW_WIDTH / 2;
    const StageScene saved = scene;
    double worst = 0.0;
    int done = 0;
    for (auto _ : state) {
        if (done == 30) {
            state.PauseTiming();
            scene = saved;
            done = 0;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        scene.play({});
        screen().nextFrame();
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++done;
    }
    state.counters["worst_ms"] = worst;
    state.SetLabel(sdl.rendererName());
}
}  // namespace

QUENMIRE_FIELD_SIZES(BENCHMARK(drawnFrameOfSize))->Unit(benchmark::kMillisecond);

// The flood spawns a fuzzball every 5 updates from 505 to 995.
BENCHMARK_CAPTURE(drawnFrameAt, stage4_lunatic_flood, Peak{4, 900, 60})->Unit(benchmark::kMillisecond);
// hask is marked after update 2700; its emitter ring fires at boss clock 201 to
// 299 and its rings of 60 at 310, 320 and 330.
BENCHMARK_CAPTURE(drawnFrameAt, stage5_lunatic_hask_rings, Peak{5, 2890, 80})->Unit(benchmark::kMillisecond);
