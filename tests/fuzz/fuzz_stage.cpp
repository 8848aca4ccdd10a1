// libFuzzer entry: any bytes as a player's stage file (see FuzzStage.h).
#include "fuzz/FuzzEntry.h"
#include "fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzInput("stage", runStageFuzz, data, size);
}
