#pragma once
#include <memory>
#include <optional>
#include <string>

#include "assets/Layer.h"
#include "replay/BattleStats.h"
#include "replay/PersonalRecords.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayRecorder.h"
#include "scenes/PlaybackScene.h"
#include "scenes/ReplaysScene.h"
#include "scenes/ResultPanel.h"

class StageScene;

// Game's part in replays: every battle played is recorded frame by frame with
// its statistics; its replay goes to the replays folder beside the save on
// the archive's thread when it ends (unfinished when the player quits first),
// and its result is folded into the personal records. It also holds the
// replays page, the playback and the panel over the result pages.
class GameReplays {
public:
    GameReplays(const std::string& savePath, std::function<long long()> clock);
    ~GameReplays();

    void battleStarted(const StageScene& scene);
    void battleFrame(const StageScene& scene);
    // The battle is decided: its replay is written, records folded, and the
    // result pages are given its report.
    void battleEnded(const StageScene& scene);
    // A battle left before its end (the game quits): kept as an unfinished replay.
    void battleLeft(const StageScene& scene);
    bool recording() const { return recorder != nullptr; }
    // Progress erased: the records start empty, the old file kept as records.txt.bak.
    void startOver();

    ReplayArchive& archive() { return files; }
    // What the player should hear of since the last call, "" when nothing: the
    // records file that could not be used, a replay or records that could not
    // be written. Each was said on stderr as it happened.
    std::string takeNotice();
    // records.txt was there but could not be used.
    bool recordsTroubled() const { return !recordsFile.problem.empty(); }
    const PersonalRecords& records() const { return personal; }
    const std::optional<Replay>& lastReplay() const { return last; }
    // The statistics of the battle being recorded, null between battles.
    const BattleStats* battleStats() const { return stats.get(); }

    ResultPanel resultPanel;
    ReplaysScene replaysPage;
    PlaybackScene playback;
    // The way to the replays page over the title page and the stage select,
    // each where its page has room; the stage select's also leads to the
    // achievements and the options.
    Layer titleEntry;
    Layer stagesEntry;
    int menuPageShown = 0;  // the menu's page as the last frame showed it

private:
    std::optional<Replay> finish(const StageScene& scene);

    ReplayArchive files;
    RecordsFile recordsFile;
    PersonalRecords personal;
    std::string notice;
    bool writeFailureTold = false;
    std::string recordsPath;
    std::unique_ptr<ReplayRecorder> recorder;
    std::unique_ptr<BattleStats> stats;
    int frames = 0;
    std::optional<Replay> last;
};
