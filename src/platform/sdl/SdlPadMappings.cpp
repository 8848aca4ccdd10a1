/*
 * Reads a file of pad mappings into a list in one pass, then hands the list to SDL in steps.
 * load() comes first and starts a new list. Each add() goes on from `next` until done(), so a
 * caller can spread the cost over many frames.
 */
#include "platform/sdl/SdlPadMappings.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "platform/FileRead.h"

namespace {
// The community database is about half a megabyte; a file far past that is not one.
constexpr std::size_t FILE_LIMIT = 8 << 20;
// A damaged file could have thousands of bad lines: the first few say enough.
constexpr int REPORTED_LINES = 5;

// A line naming another system ("platform:Windows,") is not for this one.
bool forThisSystem(std::string_view line) {
    // A line without the field is kept. The value runs to the next comma or the line's end and
    // must equal SDL's name for the system exactly: "platform:Linux," passes where
    // SDL_GetPlatform() gives "Linux".
    const std::string_view field = "platform:";
    const std::size_t at = line.find(field);
    if (at == std::string_view::npos) return true;
    const std::size_t start = at + field.size();
    const std::size_t end = line.find(',', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) ==
           SDL_GetPlatform();
}
}  // namespace

void PadMappings::load(const std::string& file) {
    path = file;
    lines.clear();
    next = 0;
    dropped = 0;
    const FileRead read = readFileUpTo(path, FILE_LIMIT);
    if (read.outcome != FileRead::Outcome::READ) return;
    // `bytes` and the keys of `byPad` point into read.bytes, which lives until load() returns;
    // `lines` outlives it and so holds copies.
    const std::string_view bytes = read.bytes;
    // The pad's GUID (a view into the bytes read), its place in `lines`.
    std::unordered_map<std::string_view, std::size_t> byPad;
    std::size_t beyond = 0;
    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#' || !forThisSystem(line)) continue;
        const std::string_view pad = line.substr(0, line.find(','));
        if (const auto seen = byPad.find(pad); seen != byPad.end()) {
            // The later line takes the earlier one's place, so this works even when the list is
            // full.
            lines[seen->second] = {number, std::string(line)};
            ++dropped;
        } else if (lines.size() < MOST) {
            lines.push_back({number, std::string(line)});
            byPad.emplace(pad, lines.size() - 1);
        } else {
            ++beyond;
        }
    }
    // Counted apart until here so that the message speaks only for lines past MOST, not for
    // repeated pads.
    dropped += beyond;
    if (beyond > 0)
        std::fprintf(stderr, "quenmire: %s: more than %zu pads; the lines after the %zu-th are passed over\n",
                     path.c_str(), MOST, MOST);
}

int PadMappings::add(std::size_t most) {
    int added = 0;
    // `n` counts the lines tried, refused ones too, so a damaged file cannot stretch a step.
    for (std::size_t n = 0; n < most && next < lines.size(); ++n, ++next) {
        const Line& line = lines[next];
        if (SDL_GameControllerAddMapping(line.text.c_str()) >= 0) {
            ++added;
        } else if (++refused <= REPORTED_LINES) {
            std::fprintf(stderr, "quenmire: %s, line %d: not a pad mapping (%s)\n", path.c_str(), line.number,
                         SDL_GetError());
        }
    }
    // With 12 lines refused, 5 were reported one by one and this says 7 more.
    if (done() && refused > REPORTED_LINES) {
        std::fprintf(stderr, "quenmire: %s: %d more lines are not pad mappings\n", path.c_str(),
                     refused - REPORTED_LINES);
        refused = REPORTED_LINES;  // said once
    }
    return added;
}

int addPadMappingsFromFile(const std::string& path) {
    PadMappings mappings;
    mappings.load(path);
    return mappings.add(PadMappings::MOST);
}
