#include "save/SaveData.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/SafeMath.h"
#include "platform/FileRead.h"
#include "platform/KeepAside.h"
#include "assets/AllyTable.h"

namespace {
static_assert(alliesFitTypeTable(SaveData::CLEARED), "an ally's level sits below the cleared marks");

using save_layout::DIFFICULTIES;
using save_layout::LEVELS;
constexpr int MAX_LISTED = 6;  // changes named in the report; the rest are counted

// A value a game cannot produce, and what it becomes.
struct Repair {
    int index, was, now;
};

// Expects an index inside the record: whatever is not a level, a mark or candy is named as the
// difficulty.
const char* fieldName(int i) {
    if (i < LEVELS) return "level";
    if (save_layout::isClearedMark(i)) return "cleared mark";
    return i == SaveData::CANDY ? "candy" : "difficulty";
}

// One phrase for the values a file held that no game can reach.
std::string repairsFound(const std::vector<Repair>& repairs) {
    std::string text = "values no game can reach:";
    for (std::size_t k = 0; k < repairs.size() && k < MAX_LISTED; ++k) {
        const Repair& r = repairs[k];
        text += (k ? ", " : " ") + std::string(fieldName(r.index)) + " " + std::to_string(r.index) + " = " +
                std::to_string(r.now) + " (was " + std::to_string(r.was) + ")";
    }
    if (repairs.size() > MAX_LISTED) text += " and " + std::to_string(repairs.size() - MAX_LISTED) + " more";
    return text;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}
}  // namespace

SaveData::SaveData(std::string path) : path(std::move(path)) { setDefaults(); }

void SaveData::setDefaults() {
    data.fill(0);
    for (const Ally& ally : ALLIES)
        if (ally.recruited) data[ally.type] = 1;
    data[CANDY] = 10;
    data[DIFFICULTY] = 0;
    tail.clear();
}

void SaveData::load() {
    unreadable.clear();
    damage.clear();
    keptAs.clear();
    setDefaults();
    const FileRead file = readPlayerFile(path, save_file::MAX_BYTES);
    if (file.outcome == FileRead::Outcome::MISSING) return;
    if (file.outcome == FileRead::Outcome::UNREADABLE) {
        unreadable = file.why;
        std::fprintf(stderr,
                     "quenmire: cannot read your progress in %s (%s); it is left as it is, and this "
                     "session is not saved\n",
                     path.c_str(), unreadable.c_str());
        return;
    }
    SaveContents contents = readSaveBytes(file.bytes, file.cut);
    // A short file replaces only the values it holds whole; the rest keep their defaults.
    std::copy(contents.values.begin(), contents.values.end(), data.begin());
    tail = std::move(contents.tail);
    bringIntoRange(contents.faults);
    if (!contents.faults.empty()) setAside(file, contents.faults);
}

// The file as found goes aside before the first save replaces it; the record
// plays on with what could be read, and is saved whole at once.
void SaveData::setAside(const FileRead& file, const std::vector<std::string>& faults) {
    const std::string found = joined(faults);
    const std::string failed = keepAside(path, file.bytes, keptAs);
    if (!failed.empty()) {
        unreadable = "it does not read whole (" + found + ") and " + failed;
        std::fprintf(stderr,
                     "quenmire: cannot use your progress in %s: %s; it is left as it is, and this "
                     "session is not saved\n",
                     path.c_str(), unreadable.c_str());
        return;
    }
    damage = found;
    changed = true;
    std::fprintf(stderr,
                 "quenmire: your progress in %s does not read whole (%s); the file as found is kept as %s, "
                 "and the game goes on with what could be read\n",
                 path.c_str(), found.c_str(), keptAs.c_str());
}

// Levels and candy are never negative and cleared marks are 0 or 1 in any game;
// the difficulty indexes tables and the marks. Large levels and candy are real
// (buying has no cap) and stay as they are.
void SaveData::bringIntoRange(std::vector<std::string>& faults) {
    std::vector<Repair> repairs;
    auto fix = [&](int i, int now) {
        if (data[i] == now) return;
        repairs.push_back({i, data[i], now});
        data[i] = now;
    };
    for (int i = 0; i < LEVELS; ++i)
        if (data[i] < 0) fix(i, 0);
    for (int i = 0; i < SIZE; ++i)
        if (save_layout::isClearedMark(i) && data[i] != 0) fix(i, 1);
    if (data[CANDY] < 0) fix(CANDY, 0);
    if (data[DIFFICULTY] < 0 || data[DIFFICULTY] >= DIFFICULTIES) fix(DIFFICULTY, 0);
    if (!repairs.empty()) faults.push_back(repairsFound(repairs));
}

void SaveData::change(int i, int value) {
    // Setting a value to what it already is must not mark the record, or autosave would write
    // without need.
    if (data[i] == value) return;
    data[i] = value;
    changed = true;
}

void SaveData::addCandy(int n) {
    // The sum is taken in long long because two ints can overflow int. With 5 candy, n = -8 gives
    // -3, which is stored as 0.
    long long sum = static_cast<long long>(data[CANDY]) + n;
    change(CANDY, clampToInt(sum < 0 ? 0 : sum));
}

void SaveData::levelUp(int i) {
    if (data[i] < INT_MAX) change(i, data[i] + 1);
}

std::string SaveData::encode() const { return saveFileBytes(data, tail); }

void SaveData::saveIfChanged() {
    // With autosave off, changed stays set, so the record is written once autosave is turned on.
    if (!autosave || !changed || !unreadable.empty()) return;
    // Cleared when the record is handed over, not when it is on disk; a write that fails later is
    // told by takeAutosaveFailure.
    changed = false;
    writer.post(path, encode());
}

bool SaveData::save() {
    writer.wait();  // never two writes of the same file at once
    changed = false;
    if (!unreadable.empty()) {
        std::fprintf(stderr, "quenmire: progress not saved: %s could not be read (%s) and is left as it is\n",
                     path.c_str(), unreadable.c_str());
        return false;
    }
    const std::string why = writeSaveFile(path, encode());
    if (why.empty()) return true;
    std::fprintf(stderr, "quenmire: could not save progress: %s\n", why.c_str());
    return false;
}
