#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Player settings that are not progress (the window's size and place, full
// screen, sound): a text file of key=value lines beside the save. Lines keep
// their order and keys this version does not know (SettingKeys.h) are kept, so
// an older and a newer game can share the file: the first KEPT_OTHERS of them,
// each line at most LONGEST_LINE bytes, so a bloated file shrinks back. A
// damaged value gives its default.
class Settings {
public:
    // Only the first LIMIT_BYTES of the file are read: a file that size holds
    // every setting many times over.
    static constexpr std::size_t LIMIT_BYTES = 64 * 1024;
    static constexpr std::size_t KEPT_OTHERS = 64;
    static constexpr std::size_t LONGEST_LINE = 1024;

    // True when the file was read. A missing file gives an empty set; a file
    // that is there but cannot be read (see readFailure) gives an empty set that
    // save() will not write over it. Reading takes time linear in the file.
    bool load(const std::string& path);
    // Why the file could not be read at the last load, or "".
    const std::string& readFailure() const { return unreadable; }
    // What the last load left out (past the size limit, overlong lines), one
    // line each for the caller to report; empty when nothing was.
    const std::vector<std::string>& loadNotes() const { return notes; }

    // Through the game's one writer (platform/AtomicFile.h), so a failure leaves
    // the old file whole: every key this version knows, and the first KEPT_OTHERS others.
    // False on failure (the reason on stderr), and without writing when the file
    // at the last load could not be read.
    bool save(const std::string& path) const;

    // The value as an integer in lo..hi, or fallback when it is missing, not a
    // whole number or out of range.
    int getInt(const std::string& key, int fallback, int lo, int hi) const;
    void setInt(const std::string& key, int value);
    // The value as it stands in the file, or fallback when the key is missing.
    std::string getString(const std::string& key, const std::string& fallback) const;
    // value must hold no line break.
    void setString(const std::string& key, const std::string& value);

private:
    void put(const std::string& key, const std::string& value);

    std::vector<std::pair<std::string, std::string>> entries;  // in file order
    std::unordered_map<std::string, std::size_t> indexOf;      // key -> place in entries
    std::string unreadable;
    std::vector<std::string> notes;
};

// The file read, changed and written back with every other line kept: how a page
// keeps one choice at once. False when it could not be written.
template <class Change>
bool changeSettingsFile(const std::string& path, Change change) {
    Settings settings;
    settings.load(path);
    change(settings);
    return settings.save(path);
}
