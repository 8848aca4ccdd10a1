#include "replay/PersonalRecords.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "battle/CharacterIds.h"
#include "replay/AtomicFile.h"

namespace {
constexpr std::size_t MAX_RECORDS_BYTES = 64 * 1024;
constexpr int MAX_STAGE = 99;
constexpr int MAX_DIFFICULTY = 9;
const char* const HEADER = "# Quenmire personal records: stage difficulty fastest-win-updates fewest-summons\n";
const char* const PLAYER_HEADER =
    "# Quenmire personal records of your own stages: file difficulty fastest-win-updates fewest-summons\n";

// "KEY difficulty fastest fewest" lines after # comments, each key and difficulty once.
template <class Key, class ReadKey>
bool parseLines(const std::string& text, std::map<std::pair<Key, int>, PersonalRecord>& out, ReadKey&& readKey,
                std::string& error) {
    std::map<std::pair<Key, int>, PersonalRecord> parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Key key{};
        long difficulty = 0, fastest = 0, fewest = 0;
        std::string rest;
        const bool read =
            readKey(fields, key) && static_cast<bool>(fields >> difficulty >> fastest >> fewest) && !(fields >> rest);
        const bool sane = difficulty >= 0 && difficulty <= MAX_DIFFICULTY && fastest >= 1 && fastest <= 1'000'000'000 &&
                          fewest >= 0 && fewest <= 1'000'000'000;
        if (!read || !sane || parsed.count({key, static_cast<int>(difficulty)})) {
            error = "line " + std::to_string(number) + " is not a record: '" + line.substr(0, 80) + "'";
            return false;
        }
        parsed[{key, static_cast<int>(difficulty)}] = {static_cast<int>(fastest), static_cast<int>(fewest)};
    }
    out = std::move(parsed);
    return true;
}

template <class Key>
std::string formatLines(const char* header, const std::map<std::pair<Key, int>, PersonalRecord>& records) {
    std::ostringstream out;
    out << header;
    for (const auto& [key, record] : records)
        out << key.first << ' ' << key.second << ' ' << record.fastestWin << ' ' << record.fewestSummons << '\n';
    return out.str();
}

bool readFileOf(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    return readFileAtMost(path, MAX_RECORDS_BYTES, text, error);
}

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
    PersonalRecord& record = result.playerStage.empty()
                                 ? records.byStage[{result.stage, result.difficulty}]
                                 : records.byPlayerStage[{result.playerStage, result.difficulty}];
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

std::string formatRecords(const PersonalRecords& records) { return formatLines(HEADER, records.byStage); }

std::string formatPlayerStageRecords(const PersonalRecords& records) {
    return formatLines(PLAYER_HEADER, records.byPlayerStage);
}

bool parseRecords(const std::string& text, PersonalRecords& records, std::string& error) {
    return parseLines<int>(
        text, records.byStage,
        [](std::istream& in, int& stage) {
            long v = 0;
            if (!(in >> v) || v < 1 || v > MAX_STAGE) return false;
            stage = static_cast<int>(v);
            return true;
        },
        error);
}

bool parsePlayerStageRecords(const std::string& text, PersonalRecords& records, std::string& error) {
    return parseLines<std::string>(
        text, records.byPlayerStage,
        [](std::istream& in, std::string& file) { return static_cast<bool>(in >> file) && file.size() <= 255; }, error);
}

std::string recordsPathBeside(const std::string& savePath) {
    return (std::filesystem::path(savePath).parent_path() / "records.txt").string();
}

std::string playerStageRecordsPathBeside(const std::string& recordsPath) {
    return (std::filesystem::path(recordsPath).parent_path() / "player-stage-records.txt").string();
}

PersonalRecords loadRecords(const std::string& path) {
    PersonalRecords records;
    std::string text, error;
    if (!readFileOf(path, text, error) || !parseRecords(text, records, error)) {
        std::fprintf(stderr, "quenmire: personal records not read, starting without them: %s: %s\n", path.c_str(),
                     error.c_str());
        records.byStage.clear();
    }
    const std::string players = playerStageRecordsPathBeside(path);
    text.clear();
    if (!readFileOf(players, text, error) || !parsePlayerStageRecords(text, records, error)) {
        std::fprintf(stderr, "quenmire: personal records not read, starting without them: %s: %s\n", players.c_str(),
                     error.c_str());
        records.byPlayerStage.clear();
    }
    return records;
}

bool saveRecords(const std::string& path, const PersonalRecords& records, std::string& error) {
    if (!writeFileAtomically(path, formatRecords(records), error)) return false;
    if (records.byPlayerStage.empty()) return true;
    return writeFileAtomically(playerStageRecordsPathBeside(path), formatPlayerStageRecords(records), error);
}
