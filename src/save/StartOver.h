#pragma once
#include <string>

class SaveData;

// Erases the player's progress: the record as it stands is written first and
// its file kept beside it as <save>.bak-<date> (platform/KeepAside.h: a name of
// its own each time, never over an earlier backup), then the record becomes a
// new game's and is saved. "" on success with the backup's path in keptAs, else
// why not, with the record left as it was.
std::string startOver(SaveData& save, std::string& keptAs);
