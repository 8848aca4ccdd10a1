#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/Headless.h"

// A libFuzzer entry's one body: the headless game state once, then the input
// through the check, aborting with what broke.
template <class Check>
int runFuzzInput(const char* name, Check&& check, const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        resetGameState();
        headless().setRecording(false);
        return true;
    }();
    (void)ready;
    const std::string broken = check(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz %s: %s\n", name, broken.c_str());
        std::abort();
    }
    return 0;
}
