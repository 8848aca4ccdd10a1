#include "app/GameReplays.h"

#include "assets/ButtonIds.h"
#include "battlescreen/StageScene.h"
#include "replay/ReplayShelf.h"

GameReplays::GameReplays(const std::string& savePath, std::function<long long()> clock)
    : files(replayFolderBeside(savePath), recordsPathBeside(savePath), std::move(clock)),
      personal(loadRecords(recordsPathBeside(savePath))) {
    titleEntry.addButton(24, 24, btn::REPLAYS);
    titleEntry.addButton(24, 88, btn::OPTIONS);
    stagesEntry.addButton(681, 708, btn::REPLAYS);
    stagesEntry.addButton(470, 708, btn::OPTIONS);
}

GameReplays::~GameReplays() = default;

void GameReplays::battleStarted(const StageScene& scene) {
    recorder = std::make_unique<ReplayRecorder>(scene.battle.setup);
    stats = std::make_unique<BattleStats>(scene.battle);
    frames = 0;
}

void GameReplays::battleFrame(const StageScene& scene) {
    if (!recorder) return;
    recorder->afterFrame(++frames, scene.lastCommands(), scene.battle);
    stats->afterFrame(scene.battle);
}

Replay GameReplays::finish(const StageScene& scene) {
    Replay replay = recorder->finish(scene.battle);
    files.postReplay(replay);
    recorder.reset();
    return replay;
}

void GameReplays::battleEnded(const StageScene& scene) {
    if (!recorder) return;
    last = finish(scene);
    BattleReport report(*stats);
    report.hasReplay = true;
    report.beaten = foldResult(personal, scene.battle.result());
    if (report.beaten.any()) files.postRecords(personal);
    resultPanel.show(report);
    stats.reset();
}

void GameReplays::battleLeft(const StageScene& scene) {
    if (!recorder) return;
    last = finish(scene);
    stats.reset();
}
