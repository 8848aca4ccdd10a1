// The stage file reader: the game's own files read at run time give the very
// table the build made of them, and a file with anything wrong gives one error
// naming its file and line, and no stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "assets/StageTable.h"
#include "battle/StageWords.h"
#include "stages/StageOrder.h"
#include "stages/StageReader.h"

namespace {
using namespace stage_script;

const std::string GOOD_HEAD =
    "name \"Test Field\"\nbackground stage1\nmusic stage1\nboss-music stage1_boss\n";  // lines 1 to 4
// A stage without a boss step is itself refused, so the fault cases append this rule to leave
// their own mistake as the only one. Its clock value, 100, is what the reader must return as the
// stage's boss.
const std::string BOSS = "at 100\n  spawn gorm 2048 400 boss\n";

// The name passed here comes back as the prefix of each error, and the fault test looks for that
// same "test.stage".
StageRead read(const std::string& text) { return readStage(text, "test.stage", gameStageWords()); }

// T is deduced, so both arguments must already be spans of const elements; a vector passed
// directly would not compile.
template <class T>
bool sameSpan(std::span<const T> a, std::span<const T> b) {
    // With both end iterators given, std::equal compares the lengths too, so a script that is only
    // the beginning of the other does not pass as the same.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
}  // namespace

// Each row of the built table names its source file. The test reads that file again through
// readStageFile and compares the header fields one by one, then the script's lists element by
// element.
TEST(StageReader, TheGameFilesReadAtRunTimeAreTheBuiltTable) {
    for (const Stage& row : STAGES) {
        const std::string path = std::string(QUENMIRE_SOURCE_DIR) + "/data/stages/" + row.file + ".stage";
        const StageRead got = readStageFile(path, gameStageWords());
        // Must be an assertion that stops the test, because the next line dereferences the stage.
        ASSERT_TRUE(got.stage) << got.error;
        const StageFile& s = *got.stage;
        EXPECT_EQ(s.name, row.name);
        EXPECT_EQ(s.story, row.story);
        EXPECT_EQ(s.chapter, row.chapter);
        // The file holds a bare word where the table holds a game path, so the word is wrapped
        // before comparing: "stage1" becomes "r/stage1.png".
        EXPECT_EQ("r/" + s.background + ".png", row.background);
        EXPECT_EQ(musicNamed(s.music), row.music);
        EXPECT_EQ(musicNamed(s.bossMusic), row.bossMusic);
        // The lists in a Script are spans and own nothing. The read result stays in scope for the
        // whole loop body, which keeps the stage behind them alive.
        const Script a = s.script(), b = row.script;
        EXPECT_TRUE(sameSpan(a.rules, b.rules)) << row.file;
        EXPECT_TRUE(sameSpan(a.steps, b.steps)) << row.file;
        EXPECT_TRUE(sameSpan(a.times, b.times)) << row.file;
        EXPECT_TRUE(sameSpan(a.kinds, b.kinds)) << row.file;
        EXPECT_TRUE(sameSpan(a.bigWaves, b.bigWaves)) << row.file;
        EXPECT_EQ(a.boss, b.boss) << row.file;
    }
}

TEST(StageReader, ReadsEveryFormOfTheScript) {
    // The rules come out in file order: the every rule, the "at 7 3" rule, then the boss rule.
    // Steps form one flat list across the rules: 0 is the spawn, 1 the line, 2 the ring, 3 the
    // checker and 4 the boss.
    const StageRead got = read(GOOD_HEAD +
                               "story \"Two \\\"quoted\\\" words\"  # a comment\n"
                               "chapter 3\n"
                               "goal summons 12\n"
                               "every 5 after 10 before 31 big\n"
                               "  spawn kedama1|kedama5 1000.5 200..499\n"
                               "at 7 3 big\n"
                               "  line kedama2 4 2000 100 0 50\n"
                               "  ring kedama1 6 80 1500 300 centre mob_fairy\n"
                               "  checker kedama_black 2 3 1600 200 100 100\n" +
                               BOSS);
    ASSERT_TRUE(got.stage) << got.error;
    const StageFile& s = *got.stage;
    EXPECT_EQ(s.story, "Two \"quoted\" words");
    EXPECT_EQ(s.chapter, 3);
    EXPECT_EQ(s.goal.kind, StageGoal::Kind::SUMMONS);
    EXPECT_EQ(s.goal.limit, 12);
    // Stops here on a wrong count, since the checks below index into the rules.
    ASSERT_EQ(s.rules.size(), 3u);
    EXPECT_EQ(s.rules[0].when, When::EVERY);
    EXPECT_EQ(s.rules[0].period, 5);
    EXPECT_EQ(s.rules[0].after, 10);
    EXPECT_EQ(s.rules[0].before, 31);
    const Step& one = s.steps[0];
    EXPECT_EQ(one.kindCount, 2);
    EXPECT_DOUBLE_EQ(one.x.base, 1000.5);
    EXPECT_EQ(one.x.spread, 0);
    EXPECT_DOUBLE_EQ(one.y.base, 200);
    // A range is kept as its low end and the number of whole values in it, both ends included:
    // 200..499 gives 499 - 200 + 1 = 300. A single number such as 1000.5 has spread 0.
    EXPECT_EQ(one.y.spread, 300);
    EXPECT_EQ(s.steps[2].shape, Shape::RING);
    EXPECT_EQ(s.steps[2].count, 6);
    EXPECT_EQ(s.steps[3].rows, 3);
    // Big waves rise whatever the order of the rules: an every rule's starts at its "after".
    EXPECT_EQ(s.bigWaves, (std::vector<int>{3, 10}));
    EXPECT_EQ(s.boss, 100);
}

// One case per way a file can be wrong: the line the error names and what it says.
TEST(StageReader, AFaultIsOneErrorNamingTheFileAndLine) {
    struct Case {
        std::string text;
        int line;
        // Only a part of the message, so the rest of its wording can change without breaking the
        // case.
        const char* says;
    };
    const Case cases[] = {
        {GOOD_HEAD + "spwan kedama1 1 1\n" + BOSS, 5, "unknown word 'spwan'"},
        {GOOD_HEAD + "at 10\n  spawn kedama9 1000 300\n" + BOSS, 6, "no enemy called 'kedama9'"},
        {GOOD_HEAD + "at 10\n  spawn tavi 1000 300\n" + BOSS, 6, "no enemy called 'tavi'"},
        {GOOD_HEAD + "at 10\n  spawn kedama1 10OO 300\n" + BOSS, 6, "x must be a number, not '10OO'"},
        {GOOD_HEAD + "at 10\n  spawn kedama1 1000 900\n" + BOSS, 6, "y must be 0 to 768"},
        {GOOD_HEAD + "at 10\n  spawn kedama1 1000 499..200\n" + BOSS, 6, "runs backwards"},
        {GOOD_HEAD + "at 0\n  spawn kedama1 1000 300\n" + BOSS, 5, "a clock value must be 1 to 216000"},
        {GOOD_HEAD + "at 10 10\n  spawn kedama1 1000 300\n" + BOSS, 5, "listed twice"},
        {GOOD_HEAD + "every 50 after 10 before 40\n  spawn kedama1 1000 300\n" + BOSS, 5, "never fires"},
        {GOOD_HEAD + "every 50\n  spawn kedama1 1000 300\n" + BOSS, 5, "needs its end"},
        {GOOD_HEAD + "at 10\nat 20\n  spawn kedama1 1000 300\n" + BOSS, 6, "the rule of line 5 spawns nothing"},
        {GOOD_HEAD + "  spawn kedama1 1000 300\n" + BOSS, 5, "comes after the at or every line"},
        {GOOD_HEAD + "at 10\n  line kedama1 10 2000 100 50 0\n" + BOSS, 6, "outside the field"},
        {GOOD_HEAD + "at 10\n  line kedama1 1000..1100 100 0 50 5\n" + BOSS, 6, "the count must be a whole number"},
        {GOOD_HEAD + "at 10\n  ring kedama1 5 100 1024 300 middle mob_fairy\n" + BOSS, 6, "write it as  ring"},
        {GOOD_HEAD + "at 10\n  spawn kedama1 1000 300\n", 6, "no step marks a boss"},
        {GOOD_HEAD + "every 100 before 1000\n  spawn gorm 2048 400 boss\n", 6, "the boss comes once"},
        {GOOD_HEAD + BOSS + BOSS, 8, "a second boss: the boss of line 6"},
        {GOOD_HEAD + "every 1 before 216001\n  spawn kedama1 1000 300\n" + BOSS, 6, "more than 10000 enemies"},
        {"name \"A\"\nmusic stage1\nboss-music stage1_boss\n" + BOSS, 5, "no background"},
        {GOOD_HEAD + "background stage1\n" + BOSS, 5, "background is given twice"},
        {"name \"A\"\nbackground castle\n", 2, "no battlefield called 'castle'"},
        {"name \"A\"\nmusic r/sound/x\n", 2, "no music track called 'r/sound/x'"},
        {"name \"unclosed\n", 1, "quotes are not closed"},
        {"name \"A\"x\n", 1, "a space must follow the closing quote"},
        {"name \"\xff\xfe\"\n", 1, "not UTF-8"},
        {"name \"bad \\n escape\"\n", 1, "may follow a backslash"},
        {"chapter 0\n", 1, "the chapter must be 1 to 99"},
        {"goal summons\n", 1, "write it as  goal summons NUMBER"},
        {"goal seconds 0\n", 1, "the seconds must be 1 to"},
        {"goal flawless\n", 1, "write it as  goal"},
        {"goal no-skill\ngoal summons 3\n", 2, "the stage's goal is given twice"},
        {"", 1, "the stage has no name"},
    };
    // The checks in this loop do not stop the test, so one failing case still lets the others run.
    for (const Case& c : cases) {
        const StageRead got = read(c.text);
        EXPECT_FALSE(got.stage) << c.text;
        const std::string where = "test.stage:" + std::to_string(c.line) + ": ";
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the error begins with the file and line.
        EXPECT_EQ(got.error.rfind(where, 0), 0u) << got.error << "\n  wanted line " << c.line << " for:\n" << c.text;
        EXPECT_NE(got.error.find(c.says), std::string::npos) << got.error;
    }
}

TEST(StageReader, AFileOverTheLimitIsRefusedWhole) {
    // The text is a valid stage padded with comment lines, so its length is the only thing wrong
    // with it. The padding stops once the size has passed FILE_BYTES; a file of exactly that size
    // is not tried here.
    std::string big = GOOD_HEAD + BOSS;
    while (big.size() <= stage_limits::FILE_BYTES) big += "# padding that makes the file too long to read\n";
    const StageRead got = read(big);
    EXPECT_FALSE(got.stage);
    EXPECT_NE(got.error.find("longer than 64 KiB"), std::string::npos) << got.error;

    const std::string missing = (std::filesystem::temp_directory_path() / "no-such-quenmire.stage").string();
    // The whole message is compared: a file that cannot be found has no line to name, so the path
    // is followed directly by the reason.
    EXPECT_EQ(readStageFile(missing, gameStageWords()).error, missing + ": no such file");
}

TEST(StageOrder, NumbersCountAsNumbers) {
    // Character by character "stage10" would come first, because '1' sorts before '2'.
    EXPECT_TRUE(stageFileBefore("stage2.stage", "stage10.stage"));
    EXPECT_FALSE(stageFileBefore("stage10.stage", "stage2.stage"));
    EXPECT_TRUE(stageFileBefore("stage5.stage", "stage5b.stage"));
    EXPECT_TRUE(stageFileBefore("a.stage", "b.stage"));
    // A name must not come before itself; std::sort and the ordered containers require that of a
    // comparison.
    EXPECT_FALSE(stageFileBefore("a.stage", "a.stage"));
}
