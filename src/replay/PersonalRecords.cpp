/*
 * Works won battles into the best times and summon counts, and keeps them as two text files: one
 * for the game's stages, one for the player's own. Both kinds share one line parser and one
 * loader, and differ only in how the key is read and which map is filled. Loading reads both files
 * and joins them into one value; saving writes them one after the other. A fastest win of 0 stands
 * for no record throughout, so the parser refuses it in a line.
 */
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
const char* const PLAYER_HEADER =
    "# Quenmire personal records of your own stages: file difficulty fastest-win-updates fewest-summons\n";
constexpr std::size_t MAX_FILE_NAME = 255;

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
    // Only a win gets this far, because [] adds an empty record for a new key. A loss that did so
    // would leave a fastest win of 0, which formatRecords would write and parseLines refuse.
    PersonalRecord& record = result.playerStage.empty()
                                 ? records.byStage[{result.stage, result.difficulty}]
                                 : records.byPlayerStage[{result.playerStage, result.difficulty}];
    // Copied before anything changes: record refers into the map, and its fastestWin is already
    // overwritten when the summons test below asks whether this is the first win. A first win of
    // 4000 updates with 0 summons sets both; a later one of 4200 with 0 beats neither.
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

namespace {
// "KEY difficulty fastest fewest" lines after # comments, each key and difficulty
// once; readKey reads and checks the key.
template <class Key, class ReadKey>
bool parseLines(const std::string& text, std::map<std::pair<Key, int>, PersonalRecord>& out, ReadKey&& readKey,
                std::string& error) {
    // Filled apart and moved out at the end, so a refused line leaves out untouched.
    std::map<std::pair<Key, int>, PersonalRecord> parsed;
    const bool whole = forEachDataLine(text, "a record", error, [&](std::istringstream& fields) {
        Key key{};
        long difficulty = 0, fastest = 0, fewest = 0;
        std::string rest;
        const bool read =
            readKey(fields, key) && static_cast<bool>(fields >> difficulty >> fastest >> fewest) && !(fields >> rest);
        // Fewest summons may be 0, a win without any; the fastest win may not, since 0 means no
        // record.
        const bool sane = difficulty >= 0 && difficulty <= MAX_DIFFICULTY && fastest >= 1 && fastest <= 1'000'000'000 &&
                          fewest >= 0 && fewest <= 1'000'000'000;
        if (!read || !sane || parsed.count({key, static_cast<int>(difficulty)})) return false;
        parsed[{key, static_cast<int>(difficulty)}] = {static_cast<int>(fastest), static_cast<int>(fewest)};
        return true;
    });
    if (!whole) return false;
    out = std::move(parsed);
    return true;
}
}  // namespace

bool parseRecords(const std::string& text, PersonalRecords& records, std::string& error) {
    // A fresh value replaces records whole, its byPlayerStage empty, while parsePlayerStageRecords
    // below fills that map alone. loadRecordsFile therefore reads each file into a value of its
    // own.
    PersonalRecords parsed;
    const auto stageNumber = [](std::istream& in, int& stage) {
        long v = 0;
        if (!(in >> v) || v < 1 || v > MAX_STAGE) return false;
        stage = static_cast<int>(v);
        return true;
    };
    if (!parseLines<int>(text, parsed.byStage, stageNumber, error)) return false;
    records = std::move(parsed);
    return true;
}

std::string formatPlayerStageRecords(const PersonalRecords& records) {
    std::string out = PLAYER_HEADER;
    for (const auto& [key, record] : records.byPlayerStage)
        out += key.first + ' ' + std::to_string(key.second) + ' ' + std::to_string(record.fastestWin) + ' ' +
               std::to_string(record.fewestSummons) + '\n';
    return out;
}

bool parsePlayerStageRecords(const std::string& text, PersonalRecords& records, std::string& error) {
    // The name is a single word, as >> stops at whitespace.
    const auto fileName = [](std::istream& in, std::string& file) {
        return static_cast<bool>(in >> file) && file.size() <= MAX_FILE_NAME;
    };
    return parseLines<std::string>(text, records.byPlayerStage, fileName, error);
}

std::string playerStageRecordsPathBeside(const std::string& recordsPath) {
    return (std::filesystem::path(recordsPath).parent_path() / "player-stage-records.txt").string();
}

std::string recordsPathBeside(const std::string& savePath) {
    return (std::filesystem::path(savePath).parent_path() / "records.txt").string();
}

namespace {
using Parse = bool (*)(const std::string&, PersonalRecords&, std::string&);

// parse fills file.records through the lambda. When the text is refused, loadPlayerTextFile calls
// it again with empty text, so the records come back empty beside the problem.
RecordsFile loadOneRecordsFile(const std::string& path, Parse parse) {
    RecordsFile file;
    const PlayerTextFile read = loadPlayerTextFile(
        path, MAX_RECORDS_BYTES, "personal records",
        [&](const std::string& text, std::string& error) { return parse(text, file.records, error); });
    file.problem = read.problem;
    file.keptAs = read.keptAs;
    file.writable = read.writable;
    return file;
}

}  // namespace

RecordsFile loadRecordsFile(const std::string& path) {
    RecordsFile file = loadOneRecordsFile(path, parseRecords);
    RecordsFile players = loadOneRecordsFile(playerStageRecordsPathBeside(path), parsePlayerStageRecords);
    file.records.byPlayerStage = std::move(players.records.byPlayerStage);
    // One file that must not be written over holds both back.
    file.writable = file.writable && players.writable;
    // One problem is passed on, that of records.txt first; loadPlayerTextFile has already printed
    // each on stderr.
    if (file.problem.empty()) {
        file.problem = players.problem;
        file.keptAs = players.keptAs;
    }
    return file;
}

PersonalRecords loadRecords(const std::string& path) { return loadRecordsFile(path).records; }

bool saveRecords(const std::string& path, const PersonalRecords& records, std::string& error) {
    // The player's stages wait for records.txt: if that write fails, theirs is not tried.
    if (!writeFileAtomically(path, formatRecords(records), error)) return false;
    if (records.byPlayerStage.empty()) return true;
    return writeFileAtomically(playerStageRecordsPathBeside(path), formatPlayerStageRecords(records), error);
}
