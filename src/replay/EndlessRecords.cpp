/*
 * Holds the best endless run of each difficulty and turns the table into text and back. A finished
 * battle is folded in only when it beats the run held, and the table goes out as one line per
 * difficulty with a record. Reading is strict: one bad line refuses the whole text and leaves the
 * caller's table as it was.
 */
#include "replay/EndlessRecords.h"

#include <filesystem>
#include <sstream>

#include "replay/PlayerTextFile.h"
#include "replay/ReplayFile.h"

namespace {
const char* const HEADER = "# Quenmire endless bests: difficulty wave updates\n";
constexpr long MAX_UPDATES = 2L * MAX_REPLAY_FRAMES;
}  // namespace

int EndlessRecords::bestWave(int difficulty) const {
    return difficulty >= 0 && difficulty < ENDLESS_DIFFICULTIES ? best[difficulty].wave : 0;
}

bool foldEndless(EndlessRecords& records, const BattleResult& result) {
    if (result.endlessWave <= 0 || result.difficulty < 0 || result.difficulty >= ENDLESS_DIFFICULTIES) return false;
    EndlessBest& held = records.best[result.difficulty];
    // With wave 12 in 9000 updates held, wave 13 wins at any length and wave 12 only below 9000.
    // An empty slot holds wave 0, so the first result there is further.
    const bool further = result.endlessWave > held.wave;
    const bool sooner = result.endlessWave == held.wave && result.updates < held.updates;
    if (!further && !sooner) return false;
    held = {result.endlessWave, result.updates};
    return true;
}

std::string formatEndless(const EndlessRecords& records) {
    std::string out = HEADER;
    for (int d = 0; d < ENDLESS_DIFFICULTIES; ++d)
        if (records.best[d].wave > 0)
            out += std::to_string(d) + ' ' + std::to_string(records.best[d].wave) + ' ' +
                   std::to_string(records.best[d].updates) + '\n';
    return out;
}

bool parseEndless(const std::string& text, EndlessRecords& records, std::string& error) {
    EndlessRecords parsed;
    std::array<bool, ENDLESS_DIFFICULTIES> seen{};
    const bool whole = forEachDataLine(text, "an endless record", error, [&](std::istringstream& fields) {
        long difficulty = 0, wave = 0, updates = 0;
        std::string rest;
        // The last read has to fail: a fourth word on the line refuses it.
        const bool read = static_cast<bool>(fields >> difficulty >> wave >> updates) && !(fields >> rest);
        // seen is looked up last, once difficulty is known to be a valid index.
        if (!read || difficulty < 0 || difficulty >= ENDLESS_DIFFICULTIES || wave < 1 || wave > MAX_ENDLESS_WAVE ||
            updates < 0 || updates > MAX_UPDATES || seen[difficulty])
            return false;
        seen[difficulty] = true;
        parsed.best[difficulty] = {static_cast<int>(wave), static_cast<int>(updates)};
        return true;
    });
    if (!whole) return false;
    records = parsed;
    return true;
}

std::string endlessPathBeside(const std::string& savePath) {
    return (std::filesystem::path(savePath).parent_path() / "endless.txt").string();
}
