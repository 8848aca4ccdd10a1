#pragma once
#include <map>
#include <string>
#include <utility>

#include "battle/BattleResult.h"

// The player's best wins per stage and difficulty, kept in records.txt beside
// the save: a comment line, then one line per stage and difficulty that was
// ever won, "stage difficulty fastest-updates fewest-summons". The save record
// itself is untouched by them.
struct PersonalRecord {
    int fastestWin = 0;     // battle updates of the fastest win
    int fewestSummons = 0;  // allies summoned in the win with fewest
    bool operator==(const PersonalRecord&) const = default;
};

struct PersonalRecords {
    std::map<std::pair<int, int>, PersonalRecord> byStage;  // (stage, difficulty)
    // The player's own stages' (file name, difficulty), kept in
    // player-stage-records.txt beside records.txt, whose lines an older game reads as before.
    std::map<std::pair<std::string, int>, PersonalRecord> byPlayerStage;
    bool operator==(const PersonalRecords&) const = default;
};

// Which records a result beat, with what stood before (0: none yet).
struct RecordsBeaten {
    bool fastestWin = false;
    bool fewestSummons = false;
    PersonalRecord before;
    bool any() const { return fastestWin || fewestSummons; }
};

// Folds a result in: only a win sets records; the first win of a stage and
// difficulty beats both.
RecordsBeaten foldResult(PersonalRecords& records, const BattleResult& result);

// Allies summoned in a battle, the hut not counted.
int summonsOf(const BattleResult& result);

std::string formatRecords(const PersonalRecords& records);
// False with a line in error on any line it cannot read: a damaged file gives no records at all.
bool parseRecords(const std::string& text, PersonalRecords& records, std::string& error);

// The player's stages' file: "file difficulty fastest-updates fewest-summons" lines.
std::string formatPlayerStageRecords(const PersonalRecords& records);
bool parsePlayerStageRecords(const std::string& text, PersonalRecords& records, std::string& error);

// records.txt in the save's folder.
std::string recordsPathBeside(const std::string& savePath);
// player-stage-records.txt beside records.txt.
std::string playerStageRecordsPathBeside(const std::string& recordsPath);
// What reading records.txt found.
struct RecordsFile {
    PersonalRecords records;
    std::string problem;   // why the file could not be used, or ""
    std::string keptAs;    // where that file is kept, or ""
    bool writable = true;  // false: it is there, unused and not kept aside, so never written over
};
// A missing file is no records, silently. One that cannot be read (a link, a
// FIFO, a folder, no permission) is refused and never written over; a damaged
// one (a bad line, a duplicate, binary, too large) is kept aside as
// records.txt.damaged-<date> (platform/KeepAside.h) before the next win writes
// a new one. Either way the game starts without records, with one line on stderr.
// player-stage-records.txt beside it is read the same way.
RecordsFile loadRecordsFile(const std::string& path);
PersonalRecords loadRecords(const std::string& path);
// Writes records.txt, and the player's stages' file once there is a record in it.
bool saveRecords(const std::string& path, const PersonalRecords& records, std::string& error);
