#include "replay/PersonalRecords.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <sstream>

#include "battle/CharacterIds.h"
#include "replay/AtomicFile.h"
#include "replay/PlayerTextFile.h"

namespace {
constexpr std::size_t MAX_RECORDS_BYTES = 64 * 1024;
constexpr int MAX_STAGE = 99;
constexpr int MAX_DIFFICULTY = 9;
const char* const HEADER = "# Quenmire personal records: stage difficulty fastest-win-updates fewest-summons\n";

bool better(int value, int best) { return best == 0 || value < best; }
}  // namespace

int summonsOf(const BattleResult& result) {
    int summons = 0;
    for (const auto& [type, count] : result.tally.alliesSpawned)
        if (type != unit::BASE) summons += count;
    return summons;
}

RecordsBeaten foldResult(PersonalRecords& records, const BattleResult& result) {
    RecordsBeaten beaten;
    if (!result.won) return beaten;
    PersonalRecord& record = records.byStage[{result.stage, result.difficulty}];
    beaten.before = record;
    const int summons = summonsOf(result);
    // 0 is "no record yet": any battle that is won has run at least one update.
    if (better(result.updates, record.fastestWin)) {
        record.fastestWin = result.updates;
        beaten.fastestWin = true;
    }
    // The first win sets it whatever its count, 0 included.
    if (beaten.before.fastestWin == 0 || summons < record.fewestSummons) {
        record.fewestSummons = summons;
        beaten.fewestSummons = true;
    }
    return beaten;
}

std::string formatRecords(const PersonalRecords& records) {
    std::string out = HEADER;
    for (const auto& [key, record] : records.byStage)
        out += std::to_string(key.first) + ' ' + std::to_string(key.second) + ' ' + std::to_string(record.fastestWin) +
               ' ' + std::to_string(record.fewestSummons) + '\n';
    return out;
}

bool parseRecords(const std::string& text, PersonalRecords& records, std::string& error) {
    PersonalRecords parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long stage = 0, difficulty = 0, fastest = 0, fewest = 0;
        std::string rest;
        const bool read = static_cast<bool>(fields >> stage >> difficulty >> fastest >> fewest) && !(fields >> rest);
        const bool sane = stage >= 1 && stage <= MAX_STAGE && difficulty >= 0 && difficulty <= MAX_DIFFICULTY &&
                          fastest >= 1 && fastest <= 1'000'000'000 && fewest >= 0 && fewest <= 1'000'000'000;
        if (!read || !sane || parsed.byStage.count({static_cast<int>(stage), static_cast<int>(difficulty)})) {
            error = "line " + std::to_string(number) + " is not a record: '" + line.substr(0, 80) + "'";
            return false;
        }
        parsed.byStage[{static_cast<int>(stage), static_cast<int>(difficulty)}] = {static_cast<int>(fastest),
                                                                                   static_cast<int>(fewest)};
    }
    records = std::move(parsed);
    return true;
}

std::string recordsPathBeside(const std::string& savePath) {
    return (std::filesystem::path(savePath).parent_path() / "records.txt").string();
}

RecordsFile loadRecordsFile(const std::string& path) {
    RecordsFile file;
    const PlayerTextFile read = loadPlayerTextFile(
        path, MAX_RECORDS_BYTES, "personal records",
        [&](const std::string& text, std::string& error) { return parseRecords(text, file.records, error); });
    file.problem = read.problem;
    file.keptAs = read.keptAs;
    file.writable = read.writable;
    return file;
}

PersonalRecords loadRecords(const std::string& path) { return loadRecordsFile(path).records; }

bool saveRecords(const std::string& path, const PersonalRecords& records, std::string& error) {
    return writeFileAtomically(path, formatRecords(records), error);
}
