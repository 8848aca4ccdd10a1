// libFuzzer entry: any bytes as achievements.txt (see FuzzAchievements.h).
#include "fuzz/FuzzAchievements.h"
#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runFuzzInput("achievements", runAchievementsFuzz, data, size);
}
