#pragma once
#include <string>
#include <utility>
#include <vector>

// Player settings that are not progress (the window's size and place, full
// screen): a text file of key=value lines beside the save. Lines keep their
// order and keys this version does not know are kept, so an older and a newer
// game can share the file. A damaged file or value gives the defaults.
class Settings {
public:
    // False when the file is missing or unreadable; what could be read is kept.
    bool load(const std::string& path);
    // Through the game's one writer (platform/AtomicFile.h), so a failure leaves
    // the old file whole. False on failure, with the reason on stderr.
    bool save(const std::string& path) const;

    // The value as an integer in lo..hi, or fallback when it is missing, not a
    // whole number or out of range.
    int getInt(const std::string& key, int fallback, int lo, int hi) const;
    void setInt(const std::string& key, int value);

private:
    std::vector<std::pair<std::string, std::string>> entries;  // in file order
};
