/*
 * Manages a folder of replay files whose names alone carry their moment and whether they are kept.
 * Listing accepts only names of the exact form replayFileName makes and sorts them by that moment;
 * pruning and the shelf page both build on that list. File contents are read only by
 * loadShelfEntry, one entry at a time.
 */
#include "replay/ReplayShelf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/FileChanges.h"
#include "replay/ReplayFile.h"

namespace fs = std::filesystem;

namespace {
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Kept or not, the moment's part of the name.
std::string stem(const std::string& fileName) {
    // A kept name ends in the plain extension too, so the longer one is tested first; otherwise
    // "20261216-143312-00.keep.qmrp" would leave a stem ending in ".keep".
    const std::string extension = isKeptReplay(fileName) ? KEPT_EXTENSION : REPLAY_EXTENSION;
    return fileName.substr(0, fileName.size() - extension.size());
}
}  // namespace

std::string replayFolderBeside(const std::string& savePath) {
    return (fs::path(savePath).parent_path() / "replays").string();
}

std::string replayFileName(long long unixSeconds, int serial) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char name[64];
    // Zero padding makes text order equal time order and gives the 18 characters isReplayFileName
    // asks for. The serial wraps to stay at two digits: 100 is written as 00.
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-%02d%s", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, serial % 100, REPLAY_EXTENSION);
    return name;
}

bool isKeptReplay(const std::string& fileName) { return endsWith(fileName, KEPT_EXTENSION); }

bool isReplayFileName(const std::string& fileName) {
    if (!endsWith(fileName, REPLAY_EXTENSION)) return false;
    const std::string moment = stem(fileName);  // "YYYYMMDD-HHMMSS-NN"
    if (moment.size() != 18) return false;
    // Checks the form only, not the calendar: a month of 99 passes.
    for (std::size_t i = 0; i < moment.size(); ++i) {
        const bool dash = i == 8 || i == 15;
        if (dash ? moment[i] != '-' : !std::isdigit(static_cast<unsigned char>(moment[i]))) return false;
    }
    return true;
}

std::vector<std::string> listReplayFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a missing folder ends the loop before it starts instead of throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (it->is_regular_file(ec) && !it->is_symlink(ec) && isReplayFileName(name)) names.push_back(name);
    }
    // Newest first by the moment in the name, whether kept or not.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return stem(a) > stem(b); });
    return names;
}

void pruneReplays(const std::string& folder, const std::string& written, int limit) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec))) return;
    std::vector<std::string> names = listReplayFiles(folder);
    // Moves the new replay to the front and keeps the order of the rest; a name not in the list
    // changes nothing.
    if (const auto at = std::find(names.begin(), names.end(), written); at != names.end())
        std::rotate(names.begin(), at, at + 1);
    // At least one place is held, so index 0 survives even a limit of 0. Kept replays take up
    // places too: with limit 3 and four files, the newest of them kept, the oldest unkept one
    // goes.
    for (std::size_t i = static_cast<std::size_t>(std::max(limit, 1)); i < names.size(); ++i) {
        if (isKeptReplay(names[i])) continue;
        std::error_code ec;
        if (fs::remove(fs::path(folder) / names[i], ec)) noteFileChange();
    }
}

std::string setReplayKept(const std::string& path, bool keep, std::string& error) {
    const fs::path from(path);
    const std::string name = from.filename().string();
    if (isKeptReplay(name) == keep) return path;
    const fs::path to = from.parent_path() / (stem(name) + (keep ? KEPT_EXTENSION : REPLAY_EXTENSION));
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = "cannot rename " + path + ": " + ec.message();
        return "";
    }
    noteFileChange();
    return to.string();
}

std::vector<ShelfEntry> readShelf(const std::string& folder) {
    std::vector<ShelfEntry> entries;
    for (const std::string& name : listReplayFiles(folder)) {
        ShelfEntry entry;
        entry.fileName = name;
        entry.path = (fs::path(folder) / name).string();
        entry.kept = isKeptReplay(name);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void loadShelfEntry(ShelfEntry& entry) {
    if (entry.loaded) return;
    // Set before reading, so a damaged file is tried once and keeps its error.
    entry.loaded = true;
    entry.readable = readReplayFile(entry.path, entry.replay, entry.error);
}

std::string replayDate(const std::string& fileName) {
    int y, mo, d, h, mi, s;
    // The seconds must parse as well, though the text leaves them out.
    if (std::sscanf(fileName.c_str(), "%4d%2d%2d-%2d%2d%2d", &y, &mo, &d, &h, &mi, &s) != 6) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", y, mo, d, h, mi);
    return text;
}
