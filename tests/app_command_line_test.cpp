/*
 * Checks how an argument list becomes a CommandLine: an action, the values that go with it and,
 * for bad usage, an error. Each table of argument lists runs through parseCommandLine row by row,
 * and the tests share no state, so their order does not matter. The usage text is checked apart
 * from the parser, against a list of option names written out in the test.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "text/Languages.h"

namespace {
using Action = CommandLine::Action;

struct Case {
    std::vector<std::string> args;
    Action action;
    // Unset means the option was not given. The folders are compared for RUN rows alone, so other
    // rows leave both empty even when their arguments name one.
    std::optional<std::string> dataDir;
    std::optional<std::string> saveDir;
    // A BAD_USAGE row needs a non-empty piece here, since searching for an empty string succeeds
    // in any error.
    std::string errorHas;  // a piece of the one-line error, for BAD_USAGE
};
}  // namespace

TEST(CommandLine, ReadsEveryOptionAndRefusesTheRest) {
    // Where arguments compete, the first that settles the action wins: --bogus before --help is
    // bad usage, while --version after a valid --save-dir is VERSION.
    const Case cases[] = {
        {{}, Action::RUN, {}, {}, ""},
        {{"--data-dir", "/d"}, Action::RUN, "/d", {}, ""},
        {{"--data-dir=/d", "--save-dir=s"}, Action::RUN, "/d", "s", ""},
        {{"--save-dir", "s", "--data-dir", "d"}, Action::RUN, "d", "s", ""},
        {{"--data-dir", "a", "--data-dir", "b"}, Action::RUN, "b", {}, ""},  // the last one counts
        {{"--data-dir", "--help"}, Action::RUN, "--help", {}, ""},           // a folder may look like an option
        {{"--help"}, Action::HELP, {}, {}, ""},
        {{"-h"}, Action::HELP, {}, {}, ""},
        {{"--bogus", "--help"}, Action::BAD_USAGE, {}, {}, "unknown option '--bogus'"},
        {{"--save-dir", "s", "--version"}, Action::VERSION, {}, {}, ""},
        {{"--bogus"}, Action::BAD_USAGE, {}, {}, "unknown option '--bogus'"},
        {{"-x"}, Action::BAD_USAGE, {}, {}, "unknown option '-x'"},
        {{"--data-dirx"}, Action::BAD_USAGE, {}, {}, "unknown option '--data-dirx'"},
        {{"--data-dir"}, Action::BAD_USAGE, {}, {}, "'--data-dir' needs a folder"},
        {{"--save-dir="}, Action::BAD_USAGE, {}, {}, "'--save-dir' needs a folder"},
        {{"--save-dir", ""}, Action::BAD_USAGE, {}, {}, "'--save-dir' needs a folder"},
        {{"stage1"}, Action::BAD_USAGE, {}, {}, "unexpected argument 'stage1'"},
        {{"-"}, Action::BAD_USAGE, {}, {}, "unexpected argument '-'"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The brackets keep empty arguments visible in a failure: {"--save-dir", ""} is traced as
        // [--save-dir][].
        for (const auto& a : c.args) line += "[" + a + "]";
        SCOPED_TRACE(line);
        CommandLine got = parseCommandLine(c.args);
        EXPECT_EQ(got.action, c.action);
        if (c.action != Action::RUN) continue;
        EXPECT_EQ(got.dataDir, c.dataDir);
        EXPECT_EQ(got.saveDir, c.saveDir);
    }
    // A second pass over the same rows looks at the wording of the refusals, which the first pass
    // skips.
    for (const Case& c : cases) {
        if (c.action != Action::BAD_USAGE) continue;
        CommandLine got = parseCommandLine(c.args);
        EXPECT_NE(got.error.find(c.errorHas), std::string::npos) << got.error;
        EXPECT_EQ(got.error.find('\n'), std::string::npos) << "one line: " << got.error;
    }
}

TEST(CommandLine, LangTakesTheCodeOfALanguageOfTheTable) {
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> language;  // unset: refused
    } cases[] = {
        {{"--lang", "ja"}, "ja"},
        {{"--lang=en"}, "en"},
        {{"--lang", "en", "--lang", "ja"}, "ja"},  // the last one counts
        {{"--lang"}, std::nullopt},
        {{"--lang="}, std::nullopt},
        {{"--lang", "pt_BR"}, "pt_BR"},
        {{"--lang", "pt"}, std::nullopt},  // exactly a row's code
        {{"--lang", "xx"}, std::nullopt},
        {{"--lang", "ja_JP.UTF-8"}, std::nullopt},  // the system's names belong in LANG
    };
    for (const auto& c : cases) {
        const CommandLine got = parseCommandLine(c.args);
        // args.back() needs a non-empty list, so the call without arguments is checked after the
        // loop instead of as a row.
        EXPECT_EQ(got.action, c.language ? Action::RUN : Action::BAD_USAGE) << c.args.back();
        // For a refused row this also requires that language stays unset, so a rejected code such
        // as xx never reaches the caller.
        EXPECT_EQ(got.language, c.language) << c.args.back();
        if (!c.language) {
            EXPECT_NE(got.error.find("'--lang'"), std::string::npos) << got.error;
            // The refusal has to list the code of every row in LANGUAGES, so a language added to
            // the table must show up in the message too.
            for (const LanguageRow& row : LANGUAGES) EXPECT_NE(got.error.find(row.code), std::string::npos) << got.error;
        }
    }
    EXPECT_FALSE(parseCommandLine({}).language);
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = usageText("quenmire");
    // rfind from position 0 can match only at the very start, so text before "Usage:" fails the
    // check.
    EXPECT_EQ(usage.rfind("Usage: quenmire ", 0), 0u);
    for (const char* option :
         {"--data-dir", "--save-dir", "--fullscreen", "--windowed", "--lang", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLine, FullScreenOrWindowedTheLastOneCounts) {
    const struct {
        std::vector<std::string> args;
        // Three states: unset when neither option is given, which differs from an explicit
        // --windowed (false).
        std::optional<bool> fullscreen;
    } cases[] = {
        {{}, std::nullopt},
        {{"--fullscreen"}, true},
        {{"--windowed"}, false},
        {{"--fullscreen", "--windowed"}, false},
        {{"--windowed", "--data-dir", "d", "--fullscreen"}, true},
    };
    for (const auto& c : cases) {
        CommandLine got = parseCommandLine(c.args);
        EXPECT_EQ(got.action, CommandLine::Action::RUN);
        // The count is printed because the first row has no arguments, and back() on an empty list
        // is undefined.
        EXPECT_EQ(got.fullscreen, c.fullscreen) << c.args.size();
    }
}
