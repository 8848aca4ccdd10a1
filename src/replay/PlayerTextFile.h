#pragma once
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>

// The lines of such a file after its # comments and blank lines, each handed to
// `line` as a stream of its words; false, with "line N is not WHAT: '...'" in
// error, at the first it refuses.
bool forEachDataLine(const std::string& text, const char* what, std::string& error,
                     const std::function<bool(std::istringstream& words)>& line);

// A small text file of the player's beside the save (records, stars, daily
// results): what reading it found.
struct PlayerTextFile {
    std::string problem;   // why the file could not be used, or ""
    std::string keptAs;    // where that file is kept, or ""
    bool writable = true;  // false: it is there, unused and not kept aside, so never written over
};

// Reads path within limit and hands its text to parse, which fills the caller's
// value or says why it cannot (a missing file is parsed as empty, silently).
// A file that cannot be read (a link, a FIFO, a folder, no permission) is
// refused and never written over; one that parse refuses, or that is too large,
// is kept aside as <name>.damaged-<date> before anything new replaces it. Either
// way one line on stderr says that `what` starts empty and why.
// Progress erased: the file as it was kept as <name>.bak, then `emptied` written in
// its place; a file the game may not write over is left as it is. Failures go to stderr.
void startPlayerTextFileOver(const std::string& path, std::size_t limit, const PlayerTextFile& file,
                             const std::string& emptied);

PlayerTextFile loadPlayerTextFile(const std::string& path, std::size_t limit, const char* what,
                                  const std::function<bool(const std::string& text, std::string& error)>& parse);
