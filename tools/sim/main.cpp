// quenmire-sim: runs battles with no window and prints one JSON line per battle.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "SimPlayers.h"
#include "SimReport.h"
#include "SimScreen.h"
#include "platform/HeadlessPlatform.h"

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "quenmire-sim: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(SIM_USAGE, stdout);
        return 0;
    }
    // The shot folder is named from where the simulator was started.
    std::string shotDir;
    if (options.shotEvery > 0) {
        std::error_code ec;
        std::filesystem::create_directories(options.shotDir, ec);
        shotDir = std::filesystem::absolute(options.shotDir, ec).string();
        if (ec || !std::filesystem::is_directory(shotDir)) {
            std::fprintf(stderr, "quenmire-sim: bad --shot-dir value '%s' (cannot make it)\n", options.shotDir.c_str());
            return 2;
        }
    }
    // Image paths are relative to the run folder ("r/...").
    if (!options.runDir.empty() && ::chdir(options.runDir.c_str()) != 0) {
        std::fprintf(stderr, "quenmire-sim: bad --run-dir value '%s' (cannot enter it)\n", options.runDir.c_str());
        return 2;
    }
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

    for (int run = 0; run < options.runs; ++run) {
        BattleRunSetup setup = options.battle;
        setup.seed = options.battle.seed + static_cast<unsigned>(run);
        auto player = makePlayer(options.player, setup);
        FrameObserver observer;
        std::unique_ptr<ShotWriter> shots;
        if (screen) {
            shots = std::make_unique<ShotWriter>(*screen, shotDir, options.shotEvery, setup.stage, setup.seed);
            observer = [&shots](const StageScene&, long frame) { shots->afterFrame(frame); };
        }
        BattleOutcome outcome = runBattle(setup, player.get(), observer);
        std::printf("%s\n", formatReport(options, setup.seed, outcome).c_str());
        std::fflush(stdout);
    }
    return 0;
}
