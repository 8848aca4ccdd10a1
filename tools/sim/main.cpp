// quenmire-sim: runs battles with no window and prints one JSON line per battle.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "SimPlayers.h"
#include "SimReport.h"
#include "app/HeadlessPlatform.h"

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
    // Image paths are relative to the run folder ("r/...").
    if (!options.runDir.empty() && ::chdir(options.runDir.c_str()) != 0) {
        std::fprintf(stderr, "quenmire-sim: bad --run-dir value '%s' (cannot enter it)\n", options.runDir.c_str());
        return 2;
    }
    static HeadlessPlatform backend;
    backend.setRecording(false);
    setPlatform(&backend);

    for (int run = 0; run < options.runs; ++run) {
        BattleSetup setup = options.battle;
        setup.seed = options.battle.seed + static_cast<unsigned>(run);
        auto player = makePlayer(options.player);
        BattleOutcome outcome = runBattle(backend, setup, player.get());
        std::printf("%s\n", formatReport(options, setup.seed, outcome).c_str());
        std::fflush(stdout);
    }
    return 0;
}
