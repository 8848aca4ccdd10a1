#pragma once
#include <array>
#include <string>

#include "base/Singleton.h"
#include "save/SaveFile.h"
#include "save/SaveWriter.h"

// All progress: 122 ints, stored as the file "savedata" (488 bytes, each value a
// signed 32-bit little-endian int, no header). Read once at start-up; written
// after every frame that changed it (when autosave is on) and once more at exit.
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
    static_assert(FILE_BYTES == sizeof(SaveBytes));

    void setDefaults();
    // A file that is there but cannot be read (no permission, a folder or FIFO in
    // its place) gives a new game's record and is never written over: the reason
    // goes to stderr, readFailure() keeps it, and neither autosave nor save()
    // touches the file until the record is pointed at a file again.
    // Values no game can produce (negative levels or candy, cleared marks other
    // than 0 and 1, a difficulty outside 0..3) are brought into range, and the
    // change is reported on stderr in one line.
    void load();
    // Writes the whole record now (atomically, see SaveFile.h), after any write
    // still running. False on failure, with the reason on stderr.
    bool save();
    // Why the file could not be read at the last load, or "".
    const std::string& readFailure() const { return unreadable; }

    // Autosave: the game hands every changed record to a writer thread at the
    // end of the frame that changed it. Off until the entry point turns it on.
    void setAutosave(bool on) { autosave = on; }
    void saveIfChanged();
    // The reason of the first autosave that failed since the last call, or "".
    std::string takeAutosaveFailure() { return writer.takeFailure(); }
    // Returns once every autosave handed over has reached the disk or failed.
    void waitForWrites() { writer.wait(); }

    int get(int i) const { return data[i]; }
    int getCandy() const { return data[CANDY]; }
    // Candy stays within 0 .. INT_MAX.
    void addCandy(int n);
    // Stops at INT_MAX.
    void levelUp(int i);
    bool isSkillUpgraded(int i) const { return data[i] > 9; }
    void setCleared(int stage, int difficulty) { change(CLEARED + difficulty * 5 + stage, 1); }
    bool isCleared(int stage, int difficulty) const { return data[CLEARED + difficulty * 5 + stage] != 0; }
    int getDifficulty() const { return data[DIFFICULTY]; }
    void setDifficulty(int d) { change(DIFFICULTY, d); }

    // The one place that says where progress is kept; tests and tools point the
    // record at another file. Until then it is DEFAULT_PATH, in the working folder.
    static constexpr const char* DEFAULT_PATH = "savedata";
    void setPath(const std::string& p) {
        path = p;
        unreadable.clear();
    }
    const std::string& getPath() const { return path; }

private:
    SaveData();
    void change(int i, int value);
    void bringIntoRange();
    SaveBytes encode() const;

    std::array<int, SIZE> data{};
    std::string path = DEFAULT_PATH;
    std::string unreadable;  // see readFailure
    bool autosave = false;
    bool changed = false;
    SaveWriter writer;
};
