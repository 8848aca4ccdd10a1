// What a change of progress costs the frame that makes it: the hand-over to the
// writer thread (autosave), against writing and flushing the file on the spot.
// The save goes to the system's temporary folder; set TMPDIR to measure a disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "save/SaveData.h"

namespace {
std::string saveFile() {
    static const std::string file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenmire-bench-XXXXXX").string();
        std::string dir = ::mkdtemp(pattern.data());
        return dir + "/savedata";
    }();
    return file;
}

// The frame's share of an autosave: one purchase's changes handed over.
void BM_AutosaveHandOver(benchmark::State& state) {
    SaveData save(saveFile());
    save.setAutosave(true);
    for (auto _ : state) {
        save.addCandy(1);
        save.saveIfChanged();
    }
    save.waitForWrites();
}
BENCHMARK(BM_AutosaveHandOver);

// Writing, flushing and renaming on the calling thread.
void BM_SaveOnTheSpot(benchmark::State& state) {
    SaveData save(saveFile());
    for (auto _ : state) {
        save.addCandy(1);
        benchmark::DoNotOptimize(save.save());
    }
}
BENCHMARK(BM_SaveOnTheSpot)->Unit(benchmark::kMillisecond);
}  // namespace
