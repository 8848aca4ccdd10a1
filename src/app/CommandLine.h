#pragma once
#include <optional>
#include <string>
#include <vector>

// What the player asked for on the command line.
struct CommandLine {
    enum class Action { RUN, HELP, VERSION, BAD_USAGE };

    Action action = Action::RUN;
    std::optional<std::string> dataDir;   // --data-dir: the only folder searched for the game's data
    std::optional<std::string> saveDir;   // --save-dir: where progress and settings are kept
    std::string error;                    // one line, set for BAD_USAGE
    std::optional<bool> fullscreen;       // --fullscreen or --windowed; unset: as the player left it
    std::optional<std::string> language;  // --lang CODE (a row of LANGUAGES); unset: settings.ini's, else the system's
};

// Reads the arguments after the program name. Options take their value as the
// next argument or after '=' (--data-dir=DIR).
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of --help; `program` is the name the game was started by.
std::string usageText(const std::string& program);
