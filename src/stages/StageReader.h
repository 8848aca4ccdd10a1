#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "stages/StageFile.h"

// The stage file reader: strict and bounded. The first thing wrong (an unknown
// word, a bad number, a name the game does not have, a file too long, a script
// that never marks its boss or sends too many enemies) is the one error, as
// "FILE:LINE: what", and no stage comes out. The format is in the README, "Make
// a stage".
namespace stage_limits {
inline constexpr std::size_t FILE_BYTES = 64 * 1024;
inline constexpr std::size_t LINE_BYTES = 1000;
inline constexpr int CLOCK = 216000;  // an hour of battle at normal speed
inline constexpr int RULES = 256;
inline constexpr int STEPS = 1024;
inline constexpr int TIMES = 1024;
inline constexpr int CHOICES = 16;   // kinds one draw chooses among
inline constexpr int COUNT = 100;    // units of one line, ring or checker side
inline constexpr int UNITS = 10000;  // enemies a whole script may send
inline constexpr int BIG_WAVES = 16;
inline constexpr int CHAPTERS = 99;
inline constexpr double MIN_X = 0, MAX_X = 2200, MIN_Y = 0, MAX_Y = 768;  // where a unit may be put
inline constexpr double RADIUS = 1000;
}  // namespace stage_limits

struct StageRead {
    std::optional<StageFile> stage;
    std::string error;  // "FILE:LINE: what" when there is no stage
};

// fileName is only what the error calls the file.
StageRead readStage(std::string_view text, const std::string& fileName, const StageWords& words);
// The text of the stage file at path (a regular file; one byte past the limit
// is read, so that readStage refuses a longer file), or nothing with the error.
std::optional<std::string> stageFileText(const std::string& path, std::string& error);
// Reads the file at path.
StageRead readStageFile(const std::string& path, const StageWords& words);
