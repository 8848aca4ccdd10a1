// libFuzzer entry: any bytes as a save file and a short session on it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSession.h"
#include "support/Fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = makeTempDir();
    const std::string broken = runFuzzSession(data, size, folder);
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz session: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
