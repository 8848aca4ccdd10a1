#pragma once
#include <string>

class SaveData;

// Erases the player's progress: the record as it stands is written first and
// its file copied beside it as <save>.bak (through the game's one writer), then
// the record becomes a new game's and is saved. "" on success, else why not,
// with the record left as it was.
std::string startOver(SaveData& save);

// Where startOver keeps the old record.
std::string backupPath(const std::string& savePath);
