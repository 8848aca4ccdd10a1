/*
 * Records the battle being played and turns its end into a replay, a report and updated personal
 * records. The calls follow the battle: `battleStarted`, `battleFrame` for its frames, then
 * `battleEnded` or `battleLeft`. A non-null `recorder` marks a battle in progress; `finish` clears
 * it, so a further frame or ending does nothing. Files are handed to the archive `files`, whose
 * failures surface later through `takeNotice`.
 */
#include "app/GameReplays.h"

#include <cstdio>
#include <utility>

#include "assets/ButtonIds.h"
#include "battlescreen/StageScene.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayShelf.h"
#include "scenes/AchievementGrid.h"
#include "app/DamagedFileNotice.h"
#include "text/Text.h"

namespace {
constexpr std::size_t RECORDS_FILE_LIMIT = 1 << 20;
}  // namespace

// Members are initialised in the order the class declares them: `recordsFile` must stay before
// `personal`, which copies from it, and `recordsPath` comes later, so the path is worked out anew
// for the others.
GameReplays::GameReplays(const std::string& savePath, std::function<long long()> clock)
    : files(replayFolderBeside(savePath), recordsPathBeside(savePath), std::move(clock)),
      recordsFile(loadRecordsFile(recordsPathBeside(savePath))), personal(recordsFile.records),
      recordsPath(recordsPathBeside(savePath)) {
    if (!recordsFile.problem.empty())
        notice = damagedFileNotice(recordsFile, recordsPath,
                                   tr("Your personal records in %s could not be read (%s). The file is kept as %s, and "
                                      "new records start afresh."),
                                   tr("Your personal records in %s could not be read (%s). The file is left as it is, "
                                      "and no records are written this session."));
    titleEntry.addButton(24, 24, btn::REPLAYS);
    titleEntry.addButton(24, 88, btn::OPTIONS);
    stagesEntry.addButton(681, 708, btn::REPLAYS);
    stagesEntry.addButton(470, 708, btn::OPTIONS);
    stagesEntry.addButton(achievement_grid::ENTRY_X, achievement_grid::ENTRY_Y, btn::ACHIEVEMENTS);
}

GameReplays::~GameReplays() = default;

void GameReplays::battleStarted(const StageScene& scene) {
    recorder = std::make_unique<ReplayRecorder>(scene.battle.setup);
    stats = std::make_unique<BattleStats>(scene.battle);
    frames = 0;
}

void GameReplays::battleFrame(const StageScene& scene) {
    if (!recorder) return;
    // `frames` is raised before use, so the first frame recorded is number 1.
    recorder->afterFrame(++frames, scene.lastCommands(), scene.battle);
    stats->afterFrame(scene.battle);
}

// A replay the file cannot hold (a level past its bound) is said at once and
// never offered: the result page then has no replay to watch.
std::optional<Replay> GameReplays::finish(const StageScene& scene) {
    // Needs a live recorder; both callers check for one first.
    Replay replay = recorder->finish(scene.battle);
    recorder.reset();
    std::string why;
    if (!replayFitsItsFile(replay, why)) {
        std::fprintf(stderr, "quenmire: %s\n", why.c_str());
        notice += (notice.empty() ? "" : "\n\n") + sentence(tr("This battle's replay cannot be kept: %s"), why.c_str());
        return std::nullopt;
    }
    files.postReplay(replay);
    return replay;
}

void GameReplays::battleEnded(const StageScene& scene) {
    if (!recorder) return;
    last = finish(scene);
    // The report is built and shown before `stats` is reset below, since it draws on those
    // statistics.
    BattleReport report(*stats);
    report.hasReplay = last.has_value();
    // Folding updates `personal` and tells which records were beaten. That holds for the session
    // even when the file may not be written; the file is posted only if something was beaten.
    report.beaten = foldResult(personal, scene.battle.result());
    if (report.beaten.any() && recordsFile.writable) files.postRecords(personal);
    resultPanel.show(report, scene.battle.result().won ? CLEAR_SPOTS : GAME_OVER_SPOTS);
    stats.reset();
}

// A records file the game may not write over is left as it is.
void GameReplays::startOver() {
    personal = {};
    if (!recordsFile.writable) return;
    // Records posted earlier may still be on their way to disk; waiting makes the backup hold the
    // latest ones, and it must be taken before the empty records are posted.
    files.wait();
    const FileRead old = readFileUpTo(recordsPath, RECORDS_FILE_LIMIT);
    if (old.outcome == FileRead::Outcome::READ)
        writeFileAtomically(recordsPath + ".bak", old.bytes.data(), old.bytes.size());
    files.postRecords(personal);
}

// Every failed write goes to stderr; the first of a session also to the screen.
std::string GameReplays::takeNotice() {
    std::string told = std::exchange(notice, {});
    // Collected on each call, even when the screen was already told, so that later failures still
    // reach stderr. The text brings its own line end, which is trimmed before it goes into a
    // sentence.
    std::string failed = files.takeFailure();
    if (failed.empty()) return told;
    std::fprintf(stderr, "quenmire: %s", failed.c_str());
    if (writeFailureTold) return told;
    writeFailureTold = true;
    while (!failed.empty() && failed.back() == '\n') failed.pop_back();
    if (!told.empty()) told += "\n\n";
    return told + sentence(tr("Quenmire could not keep a replay or your records: %s"), failed.c_str());
}

void GameReplays::battleLeft(const StageScene& scene) {
    if (!recorder) return;
    // An unfinished battle gives a replay but no report, and its result is not folded into the
    // records.
    last = finish(scene);
    stats.reset();
}
