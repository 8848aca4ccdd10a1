// libFuzzer entry: any bytes as a player's stage file (see FuzzStage.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzStage.h"
#include "support/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        resetGameState();
        headless().setRecording(false);
        return true;
    }();
    (void)ready;
    const std::string broken = runStageFuzz(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz stage: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
