#include "app/GameReplays.h"

#include "assets/ButtonIds.h"
#include "battlescreen/StageScene.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "replay/ReplayShelf.h"

namespace {
constexpr std::size_t RECORDS_FILE_LIMIT = 1 << 20;
}  // namespace

GameReplays::GameReplays(const std::string& savePath, std::function<long long()> clock)
    : files(replayFolderBeside(savePath), recordsPathBeside(savePath), std::move(clock)),
      personal(loadRecords(recordsPathBeside(savePath))), recordsPath(recordsPathBeside(savePath)) {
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
    resultPanel.show(report, scene.battle.result().won ? CLEAR_SPOTS : GAME_OVER_SPOTS);
    stats.reset();
}

void GameReplays::startOver() {
    files.wait();
    const FileRead old = readFileUpTo(recordsPath, RECORDS_FILE_LIMIT);
    if (old.outcome == FileRead::Outcome::READ)
        writeFileAtomically(recordsPath + ".bak", old.bytes.data(), old.bytes.size());
    personal = {};
    files.postRecords(personal);
}

void GameReplays::battleLeft(const StageScene& scene) {
    if (!recorder) return;
    last = finish(scene);
    stats.reset();
}
