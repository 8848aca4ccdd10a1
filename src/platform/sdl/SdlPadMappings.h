#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Mappings for pads SDL's own database does not know, from a file in SDL's
// gamecontrollerdb.txt format. A missing or unreadable file adds nothing and is
// no error; each line SDL refuses gives one line on stderr (the first few, then
// a count), and lines meant for another system are passed over as SDL passes them.
//
// SDL looks each new mapping up in its list one by one, so adding n mappings
// takes time that grows with n squared (an 8 MB file held the game 25 s). The
// file is read in one pass that keeps one line per pad (the last, as SDL would)
// and at most MOST lines, and those are added a step at a time.
class PadMappings {
public:
    static constexpr std::size_t MOST = 4096;  // SDL's whole database is about 2,000
    static constexpr std::size_t STEP = 256;   // added per frame: a few milliseconds at most

    // Reads the file; nothing is added yet.
    void load(const std::string& path);
    // Adds up to `most` of the lines still to add (needs SDL's game controller
    // subsystem up); returns how many SDL took.
    int add(std::size_t most = STEP);
    bool done() const { return next >= lines.size(); }
    // Lines left out: one pad's earlier lines, and any past MOST pads.
    std::size_t passedOver() const { return dropped; }

private:
    struct Line {
        int number;
        std::string text;
    };
    std::string path;
    std::vector<Line> lines;
    std::size_t next = 0;
    std::size_t dropped = 0;
    int refused = 0;
};

// All at once, for a small file: load and add every line. Returns the number added.
int addPadMappingsFromFile(const std::string& path);
