// quenmire-sim: runs battles with no window and prints one JSON line per battle.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Campaign.h"
#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "ReplayRun.h"
#include "SimOptions.h"
#include "SimPlayers.h"
#include "SimReport.h"
#include "SimScreen.h"
#include "LayoutDump.h"
#include "assets/TextureHandler.h"
#include "battle/PlayerStage.h"
#include "platform/HeadlessPlatform.h"
#include "replay/ReplayFile.h"
#include "scenes/DailyBattle.h"
#include "replay/ReplayVerify.h"

namespace {
// A folder named from where the simulator was started, made if missing; empty if it cannot be.
std::string madeFolder(const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(name, ec);
    const std::string folder = std::filesystem::absolute(name, ec).string();
    // A folder that already exists makes create_directories return false with no error, so its
    // return value is not used. The call to absolute() resets ec when it succeeds, which means a
    // failed creation is caught by the is_directory test.
    if (ec || !std::filesystem::is_directory(folder)) return "";
    return folder;
}

// Every file in turn, opened at its path and named as given; the first one
// that differs or is refused ends the run.
int verifyReplays(const std::vector<std::string>& paths, const std::vector<std::string>& names) {
    // Image paths are relative to the run folder, so main calls this only after its chdir and
    // after setPlatform.
    TextureHandler::getInstance().loadAll();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& file = names[i];
        const ReplayCheck check = verifyReplayFile(paths[i]);
        // A note is printed whatever the status, so a replay that passes can have one too. It goes
        // to stderr, which leaves stdout with just the ok lines.
        if (!check.note.empty()) std::fprintf(stderr, "quenmire-sim: %s: %s\n", file.c_str(), check.note.c_str());
        if (check.status == ReplayCheck::REFUSED) {
            std::fprintf(stderr, "quenmire-sim: %s: refused: %s\n", file.c_str(), check.reason.c_str());
            return 1;
        }
        if (check.status == ReplayCheck::DESYNC) {
            std::fprintf(stderr, "quenmire-sim: %s: desync at update %d: %s\n", file.c_str(), check.update,
                         check.reason.c_str());
            return 1;
        }
        std::printf("%s: ok\n", file.c_str());
    }
    return 0;
}

// Each file in turn; the first that does not read ends the check with its error.
int checkStages(const std::vector<std::string>& paths) {
    // main calls this before it enters the run folder, so paths resolve from the starting folder
    // as typed.
    for (const std::string& path : paths) {
        std::string error;
        const auto stage = PlayerStage::readFile(path, error);
        if (!stage) {
            std::fprintf(stderr, "quenmire-sim: %s\n", error.c_str());
            return 1;
        }
        const stage_script::Script script = stage->file().script();
        std::printf("%s: ok: \"%s\", %zu rules, boss at %d\n", path.c_str(), stage->file().name.c_str(),
                    script.rules.size(), script.boss);
    }
    return 0;
}

// The first matching kind of battle names the file: a player's stage, then endless, then a
// numbered stage. Endless seed 7 on stage 2, difficulty 1, battle seed 42, ending at wave 9 gives
// "endless7-field2-d1-seed42-wave9.qmr". The other two kinds end in the result instead of the
// wave.
std::string replayName(const BattleRunSetup& setup, const BattleOutcome& outcome) {
    if (setup.playerStage) {
        const std::string file = setup.playerStage->fileName();
        // The extension is cut at the last dot. With no dot, rfind gives npos and substr keeps the
        // whole name.
        return file.substr(0, file.rfind('.')) + "-d" + std::to_string(setup.difficulty) + "-seed" +
               std::to_string(setup.seed) + "-" + outcome.result + ".qmr";
    }
    if (setup.endlessSeed)
        return "endless" + std::to_string(*setup.endlessSeed) + "-field" + std::to_string(setup.stage) + "-d" +
               std::to_string(setup.difficulty) + "-seed" + std::to_string(setup.seed) + "-wave" +
               std::to_string(outcome.wave) + ".qmr";
    return "stage" + std::to_string(setup.stage) + "-d" + std::to_string(setup.difficulty) + "-seed" +
           std::to_string(setup.seed) + "-" + outcome.result + ".qmr";
}
}  // namespace

namespace {
// The buttons' places for the end-to-end scripts; 1 when a page lacks one of them.
int writeLayout(const std::string& file) {
    try {
        const std::string json = layoutJson();
        std::FILE* out = std::fopen(file.c_str(), "w");
        // The result of fclose counts as well, since buffered text may only reach the disk there
        // and a full disk would show up no earlier.
        if (!out || std::fputs(json.c_str(), out) < 0 || std::fclose(out) != 0) {
            std::fprintf(stderr, "quenmire-sim: cannot write %s\n", file.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quenmire-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
}  // namespace

// Exit codes are 2 for bad options or folders, 1 for work that failed and 0 for success. The modes
// are tested in order and the first one asked for ends the run, so battles are played only when
// none applies.
int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "quenmire-sim: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(simUsage().c_str(), stdout);
        return 0;
    }
    if (!options.checkStages.empty()) return checkStages(options.checkStages);
    if (!options.stageFile.empty()) {
        options.battle.playerStage = PlayerStage::readFile(options.stageFile, error);
        if (!options.battle.playerStage) {
            std::fprintf(stderr, "quenmire-sim: %s\n", error.c_str());
            return 1;
        }
        // The file's stage takes the place of a numbered one. replayName looks at playerStage
        // first, but ShotWriter is still handed this 0.
        options.battle.stage = 0;
    }
    if (!options.dailyDate.empty()) {
        DailyDate date;
        parseDailyDate(options.dailyDate, date);
        std::printf("%s\n", dailyJson(date).c_str());
        return 0;
    }
    if (options.counts) {
        std::printf("{\"stages\":%d,\"allies\":%d,\"allyNames\":[", STAGE_COUNT, ALLY_COUNT);
        // The comma goes before each entry but the first, so the list stays valid JSON with no
        // trailing comma.
        for (int i = 0; i < ALLY_COUNT; ++i) std::printf("%s[%d,\"%s\"]", i ? "," : "", ALLIES[i].type, ALLIES[i].name);
        std::printf("],\"chapters\":[");
        for (int i = 0; i < STAGE_COUNT; ++i) std::printf("%s%d", i ? "," : "", STAGES[i].chapter);
        std::printf("]}\n");
        return 0;
    }
    // Folders and files are named from where the simulator was started.
    std::string shotDir;
    // The folder is made only when screenshots are on, because && skips the assignment otherwise.
    if (options.shotEvery > 0 && (shotDir = madeFolder(options.shotDir)).empty()) {
        std::fprintf(stderr, "quenmire-sim: bad --shot-dir value '%s' (cannot make it)\n", options.shotDir.c_str());
        return 2;
    }
    std::string recordDir;
    if (!options.recordDir.empty() && (recordDir = madeFolder(options.recordDir)).empty()) {
        std::fprintf(stderr, "quenmire-sim: bad --record value '%s' (cannot make it)\n", options.recordDir.c_str());
        return 2;
    }
    std::string layoutFile;
    if (!options.layoutFile.empty()) layoutFile = std::filesystem::absolute(options.layoutFile).string();
    std::vector<std::string> verifyFiles;
    for (const std::string& file : options.verifyFiles) {
        std::error_code ec;
        // One entry is pushed per file, even if absolute() fails and gives an empty path, so index
        // i here matches options.verifyFiles[i] in verifyReplays.
        verifyFiles.push_back(std::filesystem::absolute(file, ec).string());
    }
    // Image paths are relative to the run folder ("r/...").
    if (!options.runDir.empty() && ::chdir(options.runDir.c_str()) != 0) {
        std::fprintf(stderr, "quenmire-sim: bad --run-dir value '%s' (cannot enter it)\n", options.runDir.c_str());
        return 2;
    }
    // Static because setPlatform receives its address. The screen below is built from it and
    // declared later, so it is destroyed first.
    static HeadlessPlatform backend;
    backend.setRecording(false);
    backend.initialise();
    setPlatform(&backend);
    // With screenshots the game draws through SDL offscreen; the player still
    // moves the headless backend's mouse.
    static std::unique_ptr<OffscreenScreen> screen;
    if (options.shotEvery > 0) {
        screen = std::make_unique<OffscreenScreen>(backend);
        if (!screen->open()) return 1;
        setPlatform(screen.get());
    }
    if (!verifyFiles.empty()) return verifyReplays(verifyFiles, options.verifyFiles);
    if (!layoutFile.empty()) return writeLayout(layoutFile);
    if (options.campaignBattles > 0) {
        std::fputs(campaignJson(playCampaign(options.battle.seed, options.campaignBattles)).c_str(), stdout);
        return 0;
    }

    for (int run = 0; run < options.runs; ++run) {
        BattleRunSetup setup = options.battle;
        // Runs count up from the base seed: seed 100 with three runs plays 100, 101 and 102. This
        // must be set before makePlayer, which reads the setup.
        setup.seed = options.battle.seed + static_cast<unsigned>(run);
        auto player = makePlayer(options.player, setup);
        FrameObserver observer;
        std::unique_ptr<ShotWriter> shots;
        if (screen) {
            shots = std::make_unique<ShotWriter>(*screen, shotDir, options.shotEvery, setup.stage, setup.seed);
            // The lambda holds shots by reference, so shots has to live until the battle returns.
            observer = [&shots](const StageScene&, long frame) { shots->afterFrame(frame); };
        }
        BattleOutcome outcome;
        if (recordDir.empty()) {
            outcome = runBattle(setup, player.get(), observer);
        } else {
            RecordedBattle recorded = recordBattle(setup, player.get(), observer);
            outcome = recorded.outcome;
            // The name includes the outcome, so it can only be built after the battle. recordDir
            // was made absolute before the chdir, so the file lands where the user asked.
            const std::string path = recordDir + "/" + replayName(setup, outcome);
            if (!writeReplayFile(path, recorded.replay, error)) {
                std::fprintf(stderr, "quenmire-sim: %s\n", error.c_str());
                // A failed write stops all remaining runs, and this battle's report line is not
                // printed.
                return 1;
            }
        }
        std::printf("%s\n", formatReport(options, setup.seed, outcome).c_str());
        // Flushed per battle, so a reader on a pipe gets each line as the battle ends.
        std::fflush(stdout);
    }
    return 0;
}
