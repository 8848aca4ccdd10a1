/*
 * Turns the command line into a SimOptions record in one pass from left to right, and holds the
 * help text. Plain flags and the options that take a list of files are handled first; for the rest
 * the next argument is taken as the value, checked and stored. Rules that tie options together
 * wait until the last argument is read, so the order they are given in does not matter. The first
 * fault ends the reading with false and a message in `error`; `options` may be partly filled by
 * then, so use it only after true.
 */
#include "SimOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>

#include "SimPlayers.h"
#include "assets/StageTable.h"
#include "scenes/DailyBattle.h"

namespace {
// The help text and the message for a bad --levels value spell this number out, so change them
// together.
constexpr long MAX_LEVEL = 9999;

// The allies' names in the table's order, joined by `between`; with `levels`,
// a new game's level of each instead of its name.
std::string eachAlly(const char* between, bool levels = false) {
    std::string out;
    for (int i = 0; i < ALLY_COUNT; ++i) {
        if (i > 0) out += between;
        out += levels ? std::to_string(startingLevels()[i]) : ALLIES[i].name;
    }
    return out;
}

// The names come in table order with " and " between each pair, so three would read "A and B and
// C"; with none recruited the result is empty.
std::string recruitedFromTheStart() {
    std::string names;
    for (const Ally& ally : ALLIES)
        if (ally.recruited) names += (names.empty() ? "" : " and ") + std::string(ally.name);
    return names;
}
}  // namespace

std::string simUsage() {
    // Ally names and starting levels are read from the table, so they follow it by themselves. The
    // other figures are typed in: the crowd of 4 and the 3 s of the smart player, for instance,
    // must be changed by hand along with PanelSmartPlayer's constants.
    return "usage: quenmire-sim [options]\n"
           "Runs battles headless and prints one JSON object per battle per line.\n"
           "  --stage N          stage, 1 to the stage table's last (1)\n"
           "  --stage-file FILE  play the stage this stage file describes instead\n"
           "  --endless SEED     play the endless battle of that seed (0 to 4294967295) on the\n"
           "                     field of --stage, until the hut falls (or --max-updates)\n"
           "  --check-stage FILE...  read the stage files instead of running battles: exits 0\n"
           "                     when every one reads, 1 with the first error (file and line)\n"
           "  --difficulty D     0 EASY, 1 NORMAL, 2 HARD, 3 LUNATIC (0)\n"
           "  --seed S           random seed of the first battle (1)\n"
           "  --speed 1|2        normal or double speed (1)\n"
           "  --levels L,...     ally levels in this order: " +
           eachAlly(", ") + " (" + eachAlly(",", true) +
           ");\n"
           "                     fewer leave the rest as a new game has them; " +
           recruitedFromTheStart() +
           "\n"
           "                     at least 1, every level at most 9999\n" +
           std::string(
               "  --player NAME      who gives commands: none, greedy or smart (none)\n"
               "                     greedy plays through the panel with the mouse, one click at a\n"
               "                     time (press on one frame, release over the same button on the\n"
               "                     next): with --speed 2 it first clicks x2 (the battle starts at\n"
               "                     normal speed); then any skill whose cooldown is 0 while magic\n"
               "                     is above 100, in panel order; otherwise the first card in panel\n"
               "                     order whose price (its cost label x 10) is below magic;\n"
               "                     smart clicks the same way, fires a skill when the boss is out,\n"
               "                     4 or more enemies stand or the hut is below two thirds, keeps\n"
               "                     the magic a skill needs once one is 3 s from ready, and buys the\n"
               "                     card the field needs most (shooters, a healer once anyone is\n"
               "                     hurt, a booster beside three shooters)\n"
               "  --max-updates N    battle updates at most, two per frame at double speed (20000)\n"
               "  --keep-going       ignore the end of the battle and run every update\n"
               "  --runs R           R battles with seeds S to S+R-1 (1)\n"
               "  --run-dir DIR      folder whose r/ holds the art (the current directory)\n"
               "  --shot-every N     draw the real frames with SDL offscreen (no display needed) and\n"
               "                     write every N-th frame as a PNG; needs --shot-dir\n"
               "  --shot-dir DIR     folder for the PNGs, made if missing; names are\n"
               "                     stage<S>-seed<seed>-frame<NNNNNN>.png\n"
               "  --record DIR       write each battle's replay to DIR (made if missing) as\n"
               "                     stage<S>-d<D>-seed<seed>-<result>.qmr\n"
               "  --verify-replay FILE...  play the replays back instead of running battles: exits 0\n"
               "                     when every checkpoint of every file matches, 1 at the first\n"
               "                     file that differs (naming it and the update) or is refused\n"
               "  --campaign N       play a whole game from a new save with the smart player, at\n"
               "                     most N battles from --seed, by the game's rules for rewards and\n"
               "                     purchases: the first stage not yet won at the difficulty, the\n"
               "                     difficulty up once all are won; the candy recruits in table\n"
               "                     order, then levels the lowest recruited ally. Prints one JSON\n"
               "                     line per milestone and a summary\n"
               "  --layout-json FILE write the middles of the buttons the end-to-end tests click,\n"
               "                     read from the layers the game builds, to FILE as JSON\n"
               "  --daily YYYY-MM-DD print that day's daily battle (the same for every player: stage,\n"
               "                     difficulty, seed, levels and, on an endless day, the waves'\n"
               "                     seed, from the date alone) as JSON\n"
               "  --counts           print the stage and ally counts as JSON, for scripts\n"
               "  --help             this text\n");
}

namespace {
// Read as long long, so the seeds' range (to 4294967295) fits where long has 32 bits
// (the browser's build); `value` takes only what lies within low and high.
template <typename Whole>
bool parseLong(const std::string& text, long long low, long long high, Whole& value) {
    // strtoll would skip a leading space and accept a plus sign, so both are turned away first. A
    // minus sign gets through to the range check, which refuses "-5" because each lower limit used
    // in this file is 0 or more.
    if (text.empty() || text[0] == '+' || text[0] == ' ') return false;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must have reached the end of the text: "12x" stops at the x, and "abc" stops
    // at its first letter. `value` is written only after this line, so a refused text leaves it as
    // it was.
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    value = static_cast<Whole>(v);
    return true;
}

// One to ALLY_COUNT levels in the ally table's order; the allies not named keep
// a new game's level, so a list written before an ally was added still reads.
bool parseLevels(const std::string& text, std::array<int, ALLY_COUNT>& levels) {
    // Reading goes into a copy that starts from a new game's levels. "12,5" replaces the first two
    // and leaves the rest, and a bad list leaves the caller's levels unchanged.
    std::array<int, ALLY_COUNT> parsed = startingLevels();
    std::stringstream in(text);
    std::string part;
    std::size_t n = 0;
    while (std::getline(in, part, ',')) {
        long v = 0;
        // The count is checked before the write, so one level too many is refused instead of
        // running past the array. An empty part, as in "3,,4", fails in parseLong.
        if (n == parsed.size() || !parseLong(part, 0, MAX_LEVEL, v)) return false;
        parsed[n++] = static_cast<int>(v);
    }
    // getline gives no empty last part after a closing comma, so "3,4," would otherwise pass as
    // two levels. An empty text has n at 0 and returns before back() is called, which needs at
    // least one character.
    if (n == 0 || text.back() == ',') return false;
    // The whole list is checked after the defaults are filled in. An ally recruited from the start
    // cannot have level 0; for the others 0 is allowed.
    for (int i = 0; i < ALLY_COUNT; ++i)
        if (ALLIES[i].recruited && parsed[i] < 1) return false;
    levels = parsed;
    return true;
}
}  // namespace

bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error) {
    // Kept in a wide signed type until the end, so that adding the number of runs cannot wrap
    // round before it is checked.
    long long seed = options.battle.seed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Reading goes on after --help, so a wrong argument later on the line still gives an
        // error.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        // Takes every following argument up to the next one that begins with "--". In
        // "--verify-replay a b --counts" the files are a and b, and --counts is read as an option
        // of its own. A file whose name begins with two dashes needs a path in front, such as
        // "./".
        if (name == "--verify-replay") {
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) options.verifyFiles.push_back(args[++i]);
            if (options.verifyFiles.empty()) {
                error = "--verify-replay needs at least one file";
                return false;
            }
            continue;
        }
        if (name == "--check-stage") {
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) options.checkStages.push_back(args[++i]);
            if (options.checkStages.empty()) {
                error = "--check-stage needs at least one file";
                return false;
            }
            continue;
        }
        if (name == "--counts") {
            options.counts = true;
            continue;
        }
        if (name == "--keep-going") {
            options.battle.keepGoing = true;
            continue;
        }
        // Every name here needs a branch in the chain below, and every branch needs its name here.
        // A name without a branch would swallow its value with `ok` still true; a branch without
        // its name would never be reached, as the option is refused as unknown.
        const bool takesValue = name == "--stage" || name == "--difficulty" || name == "--seed" || name == "--speed" ||
                                name == "--levels" || name == "--player" || name == "--max-updates" ||
                                name == "--runs" || name == "--run-dir" || name == "--shot-every" ||
                                name == "--shot-dir" || name == "--record" || name == "--layout-json" ||
                                name == "--stage-file" || name == "--campaign" || name == "--daily" ||
                                name == "--endless";
        if (!takesValue) {
            error = "unknown argument '" + name + "'";
            return false;
        }
        if (i + 1 == args.size()) {
            error = name + " needs a value";
            return false;
        }
        // Moves past the value too, so the loop does not read it again as an option.
        const std::string& text = args[++i];
        long v = 0;
        // Each branch sets `ok` and the wording for the error. Some store their field before `ok`
        // is looked at, so a refused --stage leaves 0 there, but the check after the chain then
        // ends the reading with false.
        bool ok = true;
        std::string expected;
        if (name == "--stage") {
            ok = parseLong(text, 1, STAGE_COUNT, v);
            options.battle.stage = static_cast<int>(v);
            expected = "1 to " + std::to_string(STAGE_COUNT);
        } else if (name == "--difficulty") {
            ok = parseLong(text, 0, 3, v);
            options.battle.difficulty = static_cast<int>(v);
            expected = "0 to 3";
        } else if (name == "--seed") {
            // Goes to the local `seed`, not to the options, because the last seed can only be
            // checked once --runs is known as well.
            ok = parseLong(text, 0, UINT_MAX, seed);
            expected = "0 to 4294967295";
        } else if (name == "--speed") {
            ok = parseLong(text, 1, 2, v);
            options.battle.speed = static_cast<int>(v);
            expected = "1 or 2";
        } else if (name == "--levels") {
            ok = parseLevels(text, options.battle.levels);
            expected = "1 to " + std::to_string(ALLY_COUNT) + " levels (" + eachAlly(",") + "), " +
                       recruitedFromTheStart() + " 1 to 9999, the others 0 to 9999";
        } else if (name == "--player") {
            ok = isKnownPlayer(text);
            options.player = text;
            expected = knownPlayers();
        } else if (name == "--max-updates") {
            // Read straight into the field, so a refused value leaves the earlier limit in place.
            // 0 is accepted and means that no update is played.
            ok = parseLong(text, 0, LONG_MAX, options.battle.maxUpdates);
            expected = "a count of 0 or more";
        } else if (name == "--endless") {
            unsigned endlessSeed = 0;
            ok = parseLong(text, 0, UINT_MAX, endlessSeed);
            options.battle.endlessSeed = endlessSeed;
            expected = "0 to 4294967295";
        } else if (name == "--daily") {
            DailyDate date;
            // The date is parsed only to check it; what is kept is the text, so whoever uses it
            // parses it again.
            ok = parseDailyDate(text, date);
            options.dailyDate = text;
            expected = "a date YYYY-MM-DD from 2000 on";
        } else if (name == "--campaign") {
            // `v` starts at 0 for each option and the upper limit fits an int, so the cast below
            // loses nothing.
            ok = parseLong(text, 1, 100000, v);
            options.campaignBattles = static_cast<int>(v);
            expected = "1 to 100000 battles";
        } else if (name == "--runs") {
            ok = parseLong(text, 1, INT_MAX, v);
            options.runs = static_cast<int>(v);
            expected = "a count of 1 or more";
        } else if (name == "--run-dir") {
            ok = !text.empty();
            options.runDir = text;
            expected = "a folder";
        } else if (name == "--shot-every") {
            // The lowest value is 1, which lets the check after the loop take anything above 0 as
            // a sign that the option was given.
            ok = parseLong(text, 1, LONG_MAX, options.shotEvery);
            expected = "a count of 1 or more";
        } else if (name == "--record") {
            ok = !text.empty();
            options.recordDir = text;
            expected = "a folder";
        } else if (name == "--layout-json") {
            ok = !text.empty();
            options.layoutFile = text;
            expected = "a file";
        } else if (name == "--stage-file") {
            ok = !text.empty();
            options.stageFile = text;
            expected = "a file";
        } else if (name == "--shot-dir") {
            ok = !text.empty();
            options.shotDir = text;
            expected = "a folder";
        }
        // One place words the error for every option with a value, for example: bad --speed value
        // '3' (expected 1 or 2).
        if (!ok) {
            error = "bad " + name + " value '" + text + "' (expected " + expected + ")";
            return false;
        }
    }
    // The two sides differ when just one of the pair was given; both or neither passes.
    if ((options.shotEvery > 0) != !options.shotDir.empty()) {
        error = "--shot-every and --shot-dir go together";
        return false;
    }
    if (options.battle.endlessSeed && !options.stageFile.empty()) {
        error = "--endless plays on a field of the game's stages (--stage), not a stage file";
        return false;
    }
    // The runs use consecutive seeds, so the last is seed + runs - 1. Seed 4294967295 passes with
    // one run and is refused with two. The largest sum, about 6.4 billion, fits a long long.
    if (seed + options.runs - 1 > static_cast<long long>(UINT_MAX)) {
        error = "bad --runs value '" + std::to_string(options.runs) + "' (the last seed passes 4294967295)";
        return false;
    }
    // The range check on --seed keeps the value within an unsigned, so the cast keeps it whole.
    // This is the one place where the battle's seed is written, and a failed reading never gets
    // here.
    options.battle.seed = static_cast<unsigned>(seed);
    return true;
}
