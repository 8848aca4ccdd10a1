// libFuzzer entry: any bytes through the replay reader (see FuzzReplay.h).
#include "fuzz/FuzzEntry.h"
#include "fuzz/FuzzReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzInput("replay", runReplayFuzz, data, size);
}
