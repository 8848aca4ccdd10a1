#pragma once
#include <array>
#include <string>

#include "base/Singleton.h"

// All progress: 122 ints, stored as the file "savedata" (488 bytes, each value a
// signed 32-bit little-endian int, no header). Read once at start-up and written
// once at exit; nothing reaches the disk in between.
//   0..99    level of the character type with that id (0 = not recruited)
//   100..119 cleared marks: 100 + difficulty * 5 + stage (stage 0..4)
//   120      candy held
//   121      chosen difficulty, 0 EASY .. 3 LUNATIC
class SaveData : public Singleton<SaveData> {
    friend class Singleton<SaveData>;

public:
    static constexpr int SIZE = 122;
    static constexpr int CANDY = 120;
    static constexpr int DIFFICULTY = 121;
    static constexpr int CLEARED = 100;
    static constexpr int FILE_BYTES = SIZE * 4;

    void setDefaults();
    void load();
    // Writes the whole record to a temporary file beside the save and renames it
    // over the save, so the old file survives any failure. False on failure, with
    // the reason on stderr.
    bool save() const;

    int get(int i) const { return data[i]; }
    int getCandy() const { return data[CANDY]; }
    void addCandy(int n) { data[CANDY] += n; }
    void levelUp(int i) { data[i] += 1; }
    bool isSkillUpgraded(int i) const { return data[i] > 9; }
    void setCleared(int stage, int difficulty) { data[CLEARED + difficulty * 5 + stage] = 1; }
    bool isCleared(int stage, int difficulty) const { return data[CLEARED + difficulty * 5 + stage] != 0; }
    int getDifficulty() const { return data[DIFFICULTY]; }
    void setDifficulty(int d) { data[DIFFICULTY] = d; }

    // Tests and tools point the record at another file.
    void setPath(const std::string& p) { path = p; }
    const std::string& getPath() const { return path; }

private:
    SaveData();
    std::array<int, SIZE> data{};
    std::string path = "savedata";
};
