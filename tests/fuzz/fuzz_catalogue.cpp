// libFuzzer entry: any bytes as a compiled catalogue (see FuzzCatalogue.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = runCatalogueFuzz(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz catalogue: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
