#pragma once
#include <string>
#include <vector>

#include "replay/Replay.h"

// The folder of the player's replays ("replays" beside the save). A file's
// name is its moment, so names sort oldest first: "20261216-143312-00.qmrp";
// a replay the player keeps ends in ".keep.qmrp" instead, so keeping one is a
// rename and needs no list of its own.
inline constexpr int REPLAYS_KEPT = 50;  // the newest this many stay; older ones go unless kept
inline constexpr const char* REPLAY_EXTENSION = ".qmrp";
inline constexpr const char* KEPT_EXTENSION = ".keep.qmrp";

std::string replayFolderBeside(const std::string& savePath);
// The name for a replay finished at this moment (seconds since 1970, UTC),
// the serial telling apart several in one second.
std::string replayFileName(long long unixSeconds, int serial);
bool isKeptReplay(const std::string& fileName);

// Whether a file name is one the game gives a replay ("20261216-143312-00.qmrp",
// kept or not).
bool isReplayFileName(const std::string& fileName);
// The game's replay files in the folder, newest first, by name: regular files
// (never links) with names of the game's own; none for a missing folder.
std::vector<std::string> listReplayFiles(const std::string& folder);
// Deletes every replay past the newest `limit` that is not kept. The replay
// just written (`written`, a file name) counts as the newest whatever its name
// says, so a clock that ran ahead once cannot have a new replay deleted; a
// folder that is a link is left alone.
void pruneReplays(const std::string& folder, const std::string& written, int limit = REPLAYS_KEPT);
// Marks the replay at path kept or not; returns its new path, or "" with a
// line in error (the file is then as it was).
std::string setReplayKept(const std::string& path, bool keep, std::string& error);

// One line of the replays page: the file and what its replay says.
struct ShelfEntry {
    std::string path;
    std::string fileName;
    bool kept = false;
    bool loaded = false;    // the file has been read (loadShelfEntry)
    bool readable = false;  // false: damaged, error says why
    std::string error;
    Replay replay;
};
// Every replay in the folder, newest first, by name only: a folder of thousands
// of files lists without reading one.
std::vector<ShelfEntry> readShelf(const std::string& folder);
// Reads and checks the entry's file once (at most MAX_REPLAY_BYTES of it).
void loadShelfEntry(ShelfEntry& entry);
// "2026-12-16 14:33" from a replay's file name, or "" when the name is not one of ours.
std::string replayDate(const std::string& fileName);
