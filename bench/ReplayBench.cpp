// What recording costs a battle: a whole greedy battle (stage 5 at NORMAL,
// every ally at level 12, double speed: the longest stored win) played from
// its replay through Battle::frame, bare and with the recorder fed after every
// frame; the difference per update is the recording's cost. Also the replay's
// size and what writing and reading its bytes cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchPlatform.h"
#include "PanelGreedyPlayer.h"
#include "ReplayRun.h"
#include "assets/TextureHandler.h"
#include "battle/Battle.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

namespace {
const Replay& benchReplay() {
    static const Replay replay = [] {
        benchBackend();
        TextureHandler::getInstance().loadAll();
        BattleRunSetup setup;
        setup.stage = 5;
        setup.difficulty = 1;
        setup.levels.fill(12);
        setup.speed = 2;
        PanelGreedyPlayer player(true);
        setup.speed = 1;  // the greedy player clicks x2 itself
        return recordBattle(setup, &player).replay;
    }();
    return replay;
}

// Plays the replay's frames; with a recorder, feeds it after every frame.
void playBattle(benchmark::State& state, bool recording) {
    const Replay& replay = benchReplay();
    for (auto _ : state) {
        auto battle = std::make_unique<Battle>(replay.setup);
        std::unique_ptr<ReplayRecorder> recorder;
        if (recording) recorder = std::make_unique<ReplayRecorder>(replay.setup);
        ReplayCommandFeed feed(replay);
        for (int frame = 1; frame <= replay.result.frames; ++frame) {
            const BattleCommands commands = feed.at(frame);
            battle->frame(commands);
            if (recorder) recorder->afterFrame(frame, commands, *battle);
        }
        if (recorder) benchmark::DoNotOptimize(recorder->finish(*battle));
        benchmark::DoNotOptimize(battle->state.magic);
    }
    state.SetItemsProcessed(state.iterations() * replay.result.updates);
    state.counters["updates"] = replay.result.updates;
    state.counters["frames"] = replay.result.frames;
}

void encodeAndDecode(benchmark::State& state) {
    const Replay& replay = benchReplay();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = encodeReplay(replay);
        Replay back;
        std::string error;
        benchmark::DoNotOptimize(decodeReplay(file, back, error));
        bytes = file.size();
    }
    state.counters["replay_bytes"] = static_cast<double>(bytes);
    state.counters["commands"] = static_cast<double>(replay.commands.size());
    state.counters["checkpoints"] = static_cast<double>(replay.checkpoints.size());
}
}  // namespace

BENCHMARK_CAPTURE(playBattle, bare, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playBattle, recording, true)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeAndDecode)->Unit(benchmark::kMicrosecond);
