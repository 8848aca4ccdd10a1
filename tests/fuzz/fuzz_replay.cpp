// libFuzzer entry: any bytes through the replay reader (see FuzzReplay.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzReplay.h"
#include "support/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static's initialiser runs once, on the first input. With recording off, draw calls do
    // not pile up over a long run.
    static const bool ready = [] {
        resetGameState();
        headless().setRecording(false);
        return true;
    }();
    (void)ready;
    const std::string broken = runReplayFuzz(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz replay: %s\n", broken.c_str());
        // Aborting makes libFuzzer report this input as a crash.
        std::abort();
    }
    return 0;
}
