/*
 * Holds the player's progress as one array of ints and moves it to and from its file. Loading
 * decodes the bytes over the defaults and then repairs impossible values; the game's setters go
 * through change, which marks the record for autosave. From there saveIfChanged hands a copy to
 * the writer thread, while save writes on the calling thread. A file that could not be read sets
 * unreadable, which blocks both ways of writing.
 */
#include "save/SaveData.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/SafeMath.h"
#include "platform/FileRead.h"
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

void reportRepairs(const std::string& path, const std::vector<Repair>& repairs) {
    if (repairs.empty()) return;
    std::string line = "quenmire: " + path + " holds values no game can reach; using";
    // Eight repairs, for example, name the first six and end in " and 2 more".
    for (std::size_t k = 0; k < repairs.size() && k < MAX_LISTED; ++k) {
        const Repair& r = repairs[k];
        line += (k ? ", " : " ") + std::string(fieldName(r.index)) + " " + std::to_string(r.index) + " = " +
                std::to_string(r.now) + " (was " + std::to_string(r.was) + ")";
    }
    if (repairs.size() > MAX_LISTED) line += " and " + std::to_string(repairs.size() - MAX_LISTED) + " more";
    std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

SaveData::SaveData(std::string path) : path(std::move(path)) { setDefaults(); }

void SaveData::setDefaults() {
    data.fill(0);
    // Allies recruited from the start begin at level 1, since level 0 means not recruited.
    for (const Ally& ally : ALLIES)
        if (ally.recruited) data[ally.type] = 1;
    data[CANDY] = 10;
    data[DIFFICULTY] = 0;
}

void SaveData::load() {
    unreadable.clear();
    const FileRead file = readFileUpTo(path, FILE_BYTES);
    if (file.outcome != FileRead::Outcome::READ) {
        setDefaults();
        // No file is the normal first start: unreadable stays empty, so a later save may create
        // it.
        if (file.outcome == FileRead::Outcome::MISSING) return;
        unreadable = file.why;
        std::fprintf(stderr,
                     "quenmire: cannot read your progress in %s (%s); it is left as it is, and this "
                     "session is not saved\n",
                     path.c_str(), unreadable.c_str());
        return;
    }
    // A short file replaces only the values it holds whole; the rest keep their defaults.
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
    // The division drops an incomplete last value: 490 bytes give 122 values and the two spare
    // bytes are ignored.
    for (std::size_t i = 0; i < file.bytes.size() / 4; ++i) {
        // Assembling the value by shifts gives the same result on any byte order. The casts come
        // first because a high byte shifted by 24 could overflow a signed int.
        std::uint32_t v = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                          std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
        data[i] = static_cast<std::int32_t>(v);
    }
    bringIntoRange();
}

// Levels and candy are never negative and cleared marks are 0 or 1 in any game;
// the difficulty indexes tables and the marks. Large levels and candy are real
// (buying has no cap) and stay as they are.
void SaveData::bringIntoRange() {
    std::vector<Repair> repairs;
    // Writes data directly and not through change, so a repair alone does not trigger an autosave.
    auto fix = [&](int i, int now) {
        if (data[i] == now) return;
        repairs.push_back({i, data[i], now});
        data[i] = now;
    };
    for (int i = 0; i < LEVELS; ++i)
        if (data[i] < 0) fix(i, 0);
    // Any nonzero mark becomes 1, so a stage marked with 7 stays cleared; fix ignores those that
    // are 1 already.
    for (int i = 0; i < SIZE; ++i)
        if (save_layout::isClearedMark(i) && data[i] != 0) fix(i, 1);
    if (data[CANDY] < 0) fix(CANDY, 0);
    if (data[DIFFICULTY] < 0 || data[DIFFICULTY] >= DIFFICULTIES) fix(DIFFICULTY, 0);
    reportRepairs(path, repairs);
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

SaveBytes SaveData::encode() const {
    SaveBytes bytes;
    for (int i = 0; i < SIZE; ++i) {
        auto v = static_cast<std::uint32_t>(data[i]);
        // Low byte first, the mirror of load: 300 becomes 44, 1, 0, 0.
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    return bytes;
}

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
