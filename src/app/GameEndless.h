#pragma once
#include <string>

#include "battle/BattleResult.h"
#include "replay/EndlessRecords.h"
#include "replay/PlayerTextFile.h"

// Game's part in the endless records: endless.txt beside the save, read at
// start (a file that cannot be used is kept aside or left alone, and said
// once), and each endless battle's record folded in and written at once
// through the one safe writer.
class GameEndless {
public:
    explicit GameEndless(const std::string& savePath);

    // An endless battle's result: true when it set a new record, kept.
    bool fold(const BattleResult& result);
    const EndlessRecords& records() const { return held; }
    // The furthest wave reached at a difficulty, 0 for none.
    int bestEndlessWave(int difficulty) const { return held.bestWave(difficulty); }
    // Progress erased: no records, the old file kept as endless.txt.bak.
    void startOver();
    // What the player should hear of since the last call, "" when nothing.
    std::string takeNotice();

private:
    void write();

    std::string path;
    EndlessRecords held;
    PlayerTextFile file;
    std::string notice;
};
