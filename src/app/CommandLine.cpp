/*
 * Turns the program's arguments into one CommandLine value and builds the help text.
 * parseCommandLine goes from left to right and returns at the first help, version or mistake; that
 * early answer is a fresh value, without the options read before it. The folder options come from
 * a table, while languageCodes gives the error messages and usageText the same list. Nothing is
 * printed here: the outcome is in the returned action and error.
 */
#include "app/CommandLine.h"

#include <array>

#include "text/LanguageChoice.h"

namespace {
// The options that carry a folder, and where each one goes.
struct FolderOption {
    const char* name;
    // A pointer to the member to fill, so one loop in parseCommandLine serves every row and a
    // further folder option needs no branch of its own.
    std::optional<std::string> CommandLine::*slot;
};
constexpr std::array<FolderOption, 2> FOLDER_OPTIONS{{
    {"--data-dir", &CommandLine::dataDir},
    {"--save-dir", &CommandLine::saveDir},
}};

CommandLine answerAtOnce(CommandLine::Action action) {
    CommandLine c;
    c.action = action;
    return c;
}

CommandLine badUsage(std::string error) {
    CommandLine c;
    c.action = CommandLine::Action::BAD_USAGE;
    c.error = std::move(error);
    return c;
}
}  // namespace

namespace {
// The codes --lang takes, as the language table lists them: "en, ja, fr, ...".
std::string languageCodes() {
    std::string codes;
    // The separator goes before each code but the first, when codes is still empty.
    for (const LanguageRow& row : LANGUAGES) codes += (codes.empty() ? "" : ", ") + std::string(row.code);
    return codes;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --help and --version answer at once, whatever else is on the line.
        if (arg == "--help" || arg == "-h") return answerAtOnce(CommandLine::Action::HELP);
        if (arg == "--version") return answerAtOnce(CommandLine::Action::VERSION);

        // The last of --fullscreen and --windowed counts.
        if (arg == "--fullscreen" || arg == "--windowed") {
            result.fullscreen = arg == "--fullscreen";
            continue;
        }
        if (arg == "--lang" || arg.rfind("--lang=", 0) == 0) {
            if (arg == "--lang" && i + 1 >= args.size())
                return badUsage("option '--lang' needs a language: " + languageCodes());
            // The ++i consumes the value so the loop does not read it again as an argument; 7 is
            // the length of "--lang=".
            const std::string value = arg == "--lang" ? args[++i] : arg.substr(7);
            // Exactly a language's code: the system's longer names belong in LANG.
            const std::optional<Language> language = languageOfCode(value);
            if (!language || value != codeOfLanguage(*language))
                return badUsage("option '--lang' takes " + languageCodes() + ", not '" + value + "'");
            result.language = value;
            continue;
        }
        // The continue and break below act on the inner loop alone, so this flag tells the outer
        // one that the argument was used.
        bool known = false;
        for (const FolderOption& option : FOLDER_OPTIONS) {
            const std::string name = option.name;
            std::optional<std::string> value;
            if (arg == name) {
                if (i + 1 >= args.size()) return badUsage("option '" + name + "' needs a folder");
                // The next argument is taken whatever it looks like: "--data-dir --windowed" names
                // a folder called "--windowed".
                value = args[++i];
            } else if (arg.rfind(name + "=", 0) == 0) {
                // Cuts after the first '=' only, so "--data-dir=a=b" gives "a=b".
                value = arg.substr(name.size() + 1);
            } else {
                continue;
            }
            // Catches both "--data-dir=" and an empty next argument.
            if (value->empty()) return badUsage("option '" + name + "' needs a folder");
            result.*option.slot = std::move(*value);
            known = true;
            break;
        }
        if (known) continue;
        // A lone "-" is too short to be an option and is reported as an unexpected argument.
        if (arg.size() > 1 && arg[0] == '-') return badUsage("unknown option '" + arg + "'");
        return badUsage("unexpected argument '" + arg + "'");
    }
    return result;
}

// The folder options are written out by hand here, so a new row in FOLDER_OPTIONS needs its own
// line in this text.
std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]...\n"
           "A lane-strategy game: summon allies, hold the lane, defeat the boss.\n"
           "\n"
           "  --data-dir DIR   read the game's images and font from DIR\n"
           "  --save-dir DIR   keep progress and settings in DIR\n"
           "                   (default: ${XDG_DATA_HOME:-~/.local/share}/quenmire)\n"
           "  --fullscreen     start in full screen (F11 or Alt+Enter switch)\n"
           "  --windowed       start in a window\n"
           "  --lang CODE      show the game in that language (default: as chosen in\n"
           "                   the game, else the system's language); CODE is one of\n"
           "                   " + languageCodes() + "\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n";
}
