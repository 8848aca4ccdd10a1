// libFuzzer entry: any bytes as daily.txt (see FuzzDaily.h).
#include "fuzz/FuzzDaily.h"
#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzInput("daily", runDailyFuzz, data, size);
}
