#pragma once
#include <array>
#include <string>
#include <vector>

#include "assets/AllyTable.h"
#include "platform/FileRead.h"
#include "save/SaveFile.h"
#include "save/SaveLayout.h"
#include "save/SaveWriter.h"

// All progress, stored as the file "savedata" (its layout: SaveLayout.h). Read
// once at start-up; written after every frame that changed it (when autosave is
// on) and once more at exit.
// Game owns the one record of a session and hands it to what reads or changes it.
class SaveData {
public:
    static constexpr int SIZE = save_layout::SIZE;
    static constexpr int CANDY = save_layout::CANDY;
    static constexpr int DIFFICULTY = save_layout::DIFFICULTY;
    static constexpr int CLEARED = save_layout::CLEARED;
    static constexpr int FILE_BYTES = save_layout::FILE_BYTES;

    // The one place that says where progress is kept; tests and tools point the
    // record at another file. Unless told, it is DEFAULT_PATH, in the working folder.
    static constexpr const char* DEFAULT_PATH = "savedata";

    // A new game's record (nothing read yet), kept at path.
    explicit SaveData(std::string path = DEFAULT_PATH);
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    void setDefaults();
    // A file that is there but cannot be read (no permission, a folder or FIFO in
    // its place) gives a new game's record and is never written over: the reason
    // goes to stderr, readFailure() keeps it, and neither autosave nor save()
    // touches the file until the record is pointed at a file again.
    // A file that reads but not whole (cut short, too large, its check not
    // matching, values no game can produce) is kept beside itself as
    // savedata.damaged-<date> (platform/KeepAside.h) before anything replaces
    // it; the record holds what could be read (values out of range brought into
    // it: negative levels or candy, cleared marks other than 0 and 1, a
    // difficulty outside 0..3), the next save writes a whole file, and one line
    // on stderr and damageFound() say what was found and done. When it cannot
    // be kept aside, it counts as a file that cannot be read.
    // Values past those this version knows (a later version's) are kept and
    // written back as they were.
    void load();
    // Writes the whole record now (atomically, see SaveFile.h), after any write
    // still running. False on failure, with the reason on stderr.
    bool save();
    // Why the file could not be read at the last load, or "".
    const std::string& readFailure() const { return unreadable; }
    // What kept the file from reading whole at the last load, or "".
    const std::string& damageFound() const { return damage; }
    // Where that file was kept, or "".
    const std::string& keptAsideAs() const { return keptAs; }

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
    bool isSkillUpgraded(int i) const { return isSkillUpgradedAt(data[i]); }
    // stage is the stage's index, 0 for stage 1.
    void setCleared(int stage, int difficulty) { change(save_layout::clearedIndex(stage, difficulty), 1); }
    bool isCleared(int stage, int difficulty) const { return data[save_layout::clearedIndex(stage, difficulty)] != 0; }
    int getDifficulty() const { return data[DIFFICULTY]; }
    void setDifficulty(int d) { change(DIFFICULTY, d); }

    void setPath(const std::string& p) {
        path = p;
        unreadable.clear();
        damage.clear();
        keptAs.clear();
    }
    const std::string& getPath() const { return path; }

private:
    void change(int i, int value);
    void bringIntoRange(std::vector<std::string>& faults);
    void setAside(const FileRead& file, const std::vector<std::string>& faults);
    std::string encode() const;

    SaveValues data{};
    std::string tail;  // what a later version wrote after the values, as it was
    std::string path = DEFAULT_PATH;
    std::string unreadable;  // see readFailure
    std::string damage;      // see damageFound
    std::string keptAs;
    bool autosave = false;
    bool changed = false;
    SaveWriter writer;
};
