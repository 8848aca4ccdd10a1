// libFuzzer entry: any bytes as endless.txt (see FuzzEndless.h).
#include "fuzz/FuzzEndless.h"
#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzInput("endless", runEndlessFuzz, data, size);
}
