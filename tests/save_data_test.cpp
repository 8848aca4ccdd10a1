#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "save/SaveData.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
std::string encode(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (std::int32_t v : values)
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * b)));
    return bytes;
}

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        file = makeTempDir() + "/savedata";
        SaveData::getInstance().setPath(file);
    }
    void TearDown() override { SaveData::getInstance().setPath("savedata"); }
    SaveData& save() { return SaveData::getInstance(); }
    std::string file;
};
}  // namespace

TEST_F(SaveDataTest, NewGameWritesTheDefaultRecord) {
    save().load();  // no file
    ASSERT_TRUE(save().save());
    std::vector<std::int32_t> expected(122, 0);
    expected[0] = 1;
    expected[3] = 1;
    expected[120] = 10;
    EXPECT_EQ(readFileBytes(file), encode(expected));
}

TEST_F(SaveDataTest, RoundTripKeepsEveryValue) {
    std::vector<std::int32_t> values(122);
    for (int i = 0; i < 122; ++i) values[i] = (i % 2 ? -1 : 1) * i * 1000003;
    values[121] = 2;
    writeFileBytes(file, encode(values));
    save().load();
    for (int i = 0; i < 122; ++i) EXPECT_EQ(save().get(i), values[i]) << i;
    ASSERT_TRUE(save().save());
    EXPECT_EQ(readFileBytes(file), encode(values));
}

TEST_F(SaveDataTest, ShortLongAndDamagedFiles) {
    // 100 bytes: the first 25 values are read, the rest are a new game's.
    std::vector<std::int32_t> first25(25, 7);
    writeFileBytes(file, encode(first25));
    save().load();
    EXPECT_EQ(save().get(24), 7);
    EXPECT_EQ(save().get(25), 0);
    EXPECT_EQ(save().getCandy(), 10);
    EXPECT_EQ(save().get(3), 7);

    // 600 bytes: only the first 488 count, and the next save writes 488.
    save().setDefaults();
    std::vector<std::int32_t> many(150, 5);
    many[121] = 3;
    writeFileBytes(file, encode(many));
    save().load();
    EXPECT_EQ(save().getCandy(), 5);
    EXPECT_EQ(save().getDifficulty(), 3);
    ASSERT_TRUE(save().save());
    EXPECT_EQ(readFileBytes(file).size(), 488u);

    // A difficulty outside 0..3 starts at EASY; nothing else is touched.
    for (int bad : {7, -1, 4}) {
        std::vector<std::int32_t> values(122, 0);
        values[121] = bad;
        values[120] = 99;
        writeFileBytes(file, encode(values));
        save().load();
        EXPECT_EQ(save().getDifficulty(), 0) << bad;
        EXPECT_EQ(save().getCandy(), 99);
    }
}

TEST_F(SaveDataTest, FailedSaveLeavesTheOldFileAsItWas) {
    std::vector<std::int32_t> old(122, 3);
    writeFileBytes(file, encode(old));
    save().setDefaults();
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(file + ".tmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save().save());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not save"), std::string::npos) << err;
    EXPECT_EQ(readFileBytes(file), encode(old));
}

TEST_F(SaveDataTest, RecordOperations) {
    save().setCleared(2, 2);  // stage 3 at HARD
    EXPECT_EQ(save().get(112), 1);
    EXPECT_TRUE(save().isCleared(2, 2));
    EXPECT_FALSE(save().isCleared(2, 1));
    save().levelUp(0);  // tavi 1 -> 2
    EXPECT_EQ(save().get(0), 2);
    for (int i = 0; i < 7; ++i) save().levelUp(0);
    EXPECT_FALSE(save().isSkillUpgraded(0));  // level 9
    save().levelUp(0);
    EXPECT_TRUE(save().isSkillUpgraded(0));  // level 10
    save().addCandy(-4);
    EXPECT_EQ(save().getCandy(), 6);
}
