// The fuzz targets as a normal test: every input of the seed corpora (and
// every input that ever failed, which goes there), the save files with the
// largest and smallest values in every field, and the build's own catalogue.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzAchievements.h"
#include "fuzz/FuzzCatalogue.h"
#include "fuzz/FuzzEndless.h"
#include "fuzz/FuzzDaily.h"
#include "fuzz/FuzzReplay.h"
#include "fuzz/FuzzSession.h"
#include "fuzz/FuzzStage.h"
#include "save/SaveLayout.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
std::string run(const std::string& bytes) {
    static const std::string folder = makeTempDir();
    testing::internal::CaptureStderr();
    std::string broken = runFuzzSession(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), folder);
    testing::internal::GetCapturedStderr();
    resetGameState();
    return broken;
}

// Every input of a reader's seed corpus through its fuzz check.
void expectCorpusReadsSafely(const char* folder, std::string (*check)(const std::uint8_t*, std::size_t)) {
    const std::filesystem::path corpus = std::filesystem::path(QUENMIRE_SOURCE_DIR) / folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string bytes = readFileBytes(entry.path().string());
        EXPECT_EQ(check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << corpus;
}

std::string everyField(std::int32_t value, const std::string& choices) {
    std::string bytes;
    for (int i = 0; i < save_layout::SIZE; ++i)
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * b)));
    return bytes + choices;
}
}  // namespace

TEST(FuzzCases, EveryCorpusInputPlaysThrough) {
    const std::filesystem::path corpus = std::filesystem::path(QUENMIRE_SOURCE_DIR) / "tests/fuzz/corpus";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        EXPECT_EQ(run(readFileBytes(entry.path().string())), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << corpus;
}

TEST(FuzzCases, TheLimitsInEveryField) {
    // Choices: seed, eight purchases, difficulty, then summons and skills.
    const std::string choices = std::string("\x07\x00\x01\x02\x03\x04\x05\x00\x00\x03", 10) + std::string(64, '\x02');
    for (std::int32_t value : {INT_MAX, INT_MIN, INT_MAX - 1, -20, 50000})
        EXPECT_EQ(run(everyField(value, choices)), "") << value;
}

TEST(FuzzCases, EveryReplayCorpusInputIsReadSafely) {
    const std::filesystem::path corpus = std::filesystem::path(QUENMIRE_SOURCE_DIR) / "tests/fuzz/replay_corpus";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string bytes = readFileBytes(entry.path().string());
        EXPECT_EQ(runReplayFuzz(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "") << entry.path();
        resetGameState();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << corpus;
}

// Crafted catalogues (positional arguments, glibc's I flag, %n) and the
// build's own: each sentence it keeps formats safely with the English's arguments.
TEST(FuzzCases, EveryCatalogueCorpusInputAndTheShippedCatalogueFormatSafely) {
    const std::filesystem::path corpus = std::filesystem::path(QUENMIRE_SOURCE_DIR) / "tests/fuzz/catalogue_corpus";
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) inputs.push_back(entry.path().string());
    EXPECT_GT(inputs.size(), 0u) << "no corpus in " << corpus;
    inputs.push_back("locale/ja/LC_MESSAGES/quenmire.mo");
    for (const std::string& path : inputs) {
        const std::string bytes = readFileBytes(path);
        ASSERT_FALSE(bytes.empty()) << path;
        EXPECT_EQ(runCatalogueFuzz(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "") << path;
    }
}

// The stage reader's seed corpus is the game's own stage files and the tricky
// inputs of tests/fuzz/stage_corpus.
TEST(FuzzCases, EveryStageCorpusInputIsReadSafely) {
    int inputs = 0;
    for (const char* folder : {"data/stages", "tests/fuzz/stage_corpus"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUENMIRE_SOURCE_DIR) / folder)) {
            const std::string bytes = readFileBytes(entry.path().string());
            EXPECT_EQ(runStageFuzz(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
                << entry.path();
            resetGameState();
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 5) << "no stage corpus";
}

// The achievements file's seed corpus: a later version's ids, days that are none,
// an id twice, odd spacing.
TEST(FuzzCases, EveryAchievementsCorpusInputIsReadSafely) {
    expectCorpusReadsSafely("tests/fuzz/achievements_corpus", runAchievementsFuzz);
}

// The endless records' seed corpus: two difficulties, one twice, the bounds, odd spacing.
TEST(FuzzCases, EveryEndlessCorpusInputIsReadSafely) {
    expectCorpusReadsSafely("tests/fuzz/endless_corpus", runEndlessFuzz);
}

// daily.txt's: days at the ends of months and years, a day twice, a day that is none.
TEST(FuzzCases, EveryDailyCorpusInputIsReadSafely) { expectCorpusReadsSafely("tests/fuzz/daily_corpus", runDailyFuzz); }
