// What start-up's reading of files costs before the first frame: the check that
// every image of the game is a whole PNG (read and CRC, no decoding), and
// settings.ini at its size limit. Run from anywhere: the images are the build's.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameData.h"
#include "save/Settings.h"

namespace {
void BM_CheckEveryImage(benchmark::State& state) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(QUENMIRE_STAGE_DIR);
    std::size_t unusable = 0;
    for (auto _ : state) unusable = checkGameData().missing.size();
    std::filesystem::current_path(previous);
    state.counters["images"] = static_cast<double>(gameImages().size());
    state.counters["unusable"] = static_cast<double>(unusable);
}
BENCHMARK(BM_CheckEveryImage)->Unit(benchmark::kMillisecond);

// A file of distinct keys filling the 64 KB that are read: a read in linear time
// stays well under a millisecond.
void BM_LoadSettingsAtTheLimit(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenmire-bench-XXXXXX").string();
    const std::string path = std::string(::mkdtemp(pattern.data())) + "/settings.ini";
    std::string text;
    for (int i = 0; text.size() < Settings::LIMIT_BYTES; ++i) text += "key" + std::to_string(i) + "=1\n";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    Settings settings;
    for (auto _ : state) benchmark::DoNotOptimize(settings.load(path));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_LoadSettingsAtTheLimit)->Unit(benchmark::kMicrosecond);
}  // namespace
