#include "platform/sdl/SdlPadMappings.h"

#include <SDL.h>

#include <cstdio>
#include <sstream>

#include "platform/FileRead.h"

namespace {
// The community database is about half a megabyte; a file far past that is not one.
constexpr std::size_t FILE_LIMIT = 8 << 20;
// A damaged file could have thousands of bad lines: the first few say enough.
constexpr int REPORTED_LINES = 5;

// A line naming another system ("platform:Windows,") is not for this one.
bool forThisSystem(const std::string& line) {
    const std::string field = "platform:";
    const std::size_t at = line.find(field);
    if (at == std::string::npos) return true;
    const std::size_t start = at + field.size();
    const std::size_t end = line.find(',', start);
    return line.compare(start, end == std::string::npos ? std::string::npos : end - start, SDL_GetPlatform()) == 0;
}
}  // namespace

int addPadMappingsFromFile(const std::string& path) {
    const FileRead file = readFileUpTo(path, FILE_LIMIT);
    if (file.outcome != FileRead::Outcome::READ) return 0;
    std::istringstream lines(file.bytes);
    std::string line;
    int number = 0, added = 0, refused = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || !forThisSystem(line)) continue;
        if (SDL_GameControllerAddMapping(line.c_str()) >= 0) {
            ++added;
        } else if (++refused <= REPORTED_LINES) {
            std::fprintf(stderr, "quenmire: %s, line %d: not a pad mapping (%s)\n", path.c_str(), number,
                         SDL_GetError());
        }
    }
    if (refused > REPORTED_LINES)
        std::fprintf(stderr, "quenmire: %s: %d more lines are not pad mappings\n", path.c_str(),
                     refused - REPORTED_LINES);
    return added;
}
