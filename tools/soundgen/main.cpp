// soundgen: synthesises every sound effect and music track of the game.
//   soundgen <game dir> [text]   write every sound (only paths containing text)
//                                under <game dir>, at the paths of SoundTable.h
//   soundgen --levels ...        the same, printing each music track's levels
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AudioFiles.h"
#include "Sfx.h"
#include "Songs.h"
#include "audio/SoundTable.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Title and stage themes loop for at least this long before they repeat.
constexpr double kMinThemeSeconds = 60.0;

struct Job {
    bool music;
    int index;  // MusicId or SoundId
    const char* path;
};

std::mutex printLock;

void report(const char* format, const std::string& a, double b = 0.0, double c = 0.0) {
    std::lock_guard<std::mutex> lock(printLock);
    std::fprintf(stderr, format, a.c_str(), b, c);
}

bool makeMusic(MusicId id, const fs::path& file, bool levels) {
    const MusicRecipe& recipe = musicRecipe(id);
    MixLevels mix{};
    Stereo music = arrange(*recipe.song, recipe.boss, &mix);
    double seconds = static_cast<double>(music.size()) / kRate;
    if (!recipe.boss && seconds < kMinThemeSeconds) {
        report("soundgen: %s loops after %.1f s, under a minute\n", file.string(), seconds);
        return false;
    }
    if (levels) report("%s: %.1f s, peak before the ceiling %.2f dB\n", file.filename().string(), seconds, mix.peakDb);
    std::string title = std::string(recipe.song->name) + (recipe.boss ? " (boss)" : "");
    return writeOgg(file.string(), music, 0x51D00 + static_cast<int>(id), title);
}

bool makeEffect(SoundId id, const fs::path& file) { return writeWav(file.string(), renderEffect(id)); }

int generateAll(const fs::path& dir, const std::string& filter, bool levels) {
    std::vector<Job> jobs;
    // Music first: the long jobs start early and the short ones fill the gaps.
    for (const MusicFile& m : MUSIC_FILES) jobs.push_back({true, static_cast<int>(m.id), m.path});
    for (const SoundFile& s : SOUND_FILES) jobs.push_back({false, static_cast<int>(s.id), s.path});
    std::error_code ec;
    fs::create_directories(dir / "r" / "sound", ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", (dir / "r" / "sound").c_str());
        return 1;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            if (std::string(job.path).find(filter) == std::string::npos) continue;
            fs::path file = dir / job.path;
            bool ok = false;
            try {
                ok = job.music ? makeMusic(static_cast<MusicId>(job.index), file, levels)
                               : makeEffect(static_cast<SoundId>(job.index), file);
            } catch (const std::exception& e) {
                report("soundgen: %s: %s\n", file.string() + ": " + e.what());
            }
            if (!ok) {
                report("soundgen: cannot make %s\n", file.string());
                failed = true;
            }
        }
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Notes are rendered into buffers of a few hundred kilobytes each; kept on
    // the heap instead of fresh mappings they are reused, not faulted in anew.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    std::vector<std::string> args(argv + 1, argv + argc);
    bool levels = !args.empty() && args[0] == "--levels";
    if (levels) args.erase(args.begin());
    if (args.empty() || args.size() > 2 || args[0].starts_with("-")) {
        std::fprintf(stderr, "usage: soundgen [--levels] <game dir> [path filter]\n");
        return 2;
    }
    return generateAll(args[0], args.size() > 1 ? args[1] : "", levels);
}
