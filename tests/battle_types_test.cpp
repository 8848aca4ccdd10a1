#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/MakeUnit.h"
#include "battle_fixture.h"
#include "battlescreen/UnitDrawing.h"
#include "save/SaveData.h"
#include "support/Fixtures.h"

namespace {
class BattleTypes : public BattleTest {
protected:
    // A unit of a type at the level the save record holds now (only allies have one).
    Character make(int type) const {
        // A type without a row, or one that is not an ally, is built at level 0, so the save
        // record is asked only about allies. The position is arbitrary: no test here reads it.
        const CharacterType* row = findUnitType(type);
        const int level = row && row->kind == UnitKind::ALLY ? save.get(type) : 0;
        return makeUnit(-200, -200, type, level, save.getDifficulty());
    }
    // Climbs one level at a time and only upwards: a type already at or above the level is left as
    // it is.
    void setLevel(int type, int level) {
        while (save.get(type) < level) save.levelUp(type);
    }

    // Each test gets a new fixture object, so levels and difficulty set in one test do not reach
    // the next.
    SaveData save;  // a new game's
};
}  // namespace

TEST_F(BattleTypes, EnemiesScaleWithDifficulty) {
    struct Case {
        int type;
        int difficulty;
        int hp;
        double speed;
        double attackFactor;
    };
    // Hit points are the base times the attack factor, cut to a whole number: KEDAMA1 has 5, and 5
    // * 1.5 = 7.5 gives 7. Speed grows by a fifth of its base per difficulty step, so -1.0 becomes
    // -1.6 at 3, negative throughout.
    const Case cases[] = {
        {unit::KEDAMA1, 0, 5, -1.0, 1.0},      {unit::KEDAMA1, 1, 7, -1.2, 1.5},
        {unit::KEDAMA1, 2, 15, -1.4, 3.0},     {unit::KEDAMA1, 3, 40, -1.6, 8.0},
        {unit::MOB_FAIRY, 1, 37, -0.36, 1.5},  {unit::MOB_FAIRY, 2, 75, -0.42, 3.0},
        {unit::MOB_FAIRY, 3, 200, -0.48, 8.0}, {unit::HASK, 1, 3000, -1.2, 1.5},
        {unit::HASK, 2, 6000, -1.4, 3.0},      {unit::HASK, 3, 16000, -1.6, 8.0},
    };
    for (const Case& c : cases) {
        save.setDifficulty(c.difficulty);
        Character u = make(c.type);
        EXPECT_EQ(u.maxHp, c.hp) << c.type << " at " << c.difficulty;
        EXPECT_EQ(u.hp, c.hp);
        // The scaled speeds are decimal fractions that a double holds only nearly, hence the
        // tolerant comparison; the factors 1, 1.5, 3 and 8 are exact.
        EXPECT_DOUBLE_EQ(u.speed, c.speed);
        EXPECT_EQ(u.attackFactor, c.attackFactor);
        EXPECT_EQ(u.frameDelay, 6u);
    }
}

TEST_F(BattleTypes, AlliesFollowTheirLevelAndIgnoreDifficulty) {
    struct Case {
        int type;
        int hp;
        double attack;
        int interval;
        int reach;
        int cost;
    };
    const Case levelOne[] = {
        {unit::TAVI, 123, 1.575, 20, 260, 60}, {unit::BRISA, 64, 6.4, 40, 410, 90},
        {unit::PIMMA, 44, 1.125, 39, 570, 90}, {unit::DESSA, 50, 0.725, 30, 500, 90},
        {unit::KOVA, 62, 1.075, 34, 500, 90},  {unit::ORIEL, 55, 1.05, 30, 500, 90},
    };
    // Tavi and brisa are not raised here, yet their rows hold level 1 values (tavi's 123 is 120 +
    // 3), so the test relies on a new save already having them at level 1.
    for (int type : {unit::PIMMA, unit::DESSA, unit::KOVA, unit::ORIEL}) setLevel(type, 1);
    // The hardest setting, where an enemy's factor would be 8, makes any leak of difficulty into
    // an ally visible.
    save.setDifficulty(3);
    for (const Case& c : levelOne) {
        Character u = make(c.type);
        EXPECT_EQ(u.maxHp, c.hp) << c.type;
        EXPECT_DOUBLE_EQ(u.attack, c.attack) << c.type;
        EXPECT_EQ(u.attackInterval, c.interval) << c.type;
        EXPECT_EQ(u.reach, c.reach) << c.type;
        EXPECT_EQ(u.cost, c.cost) << c.type;
        EXPECT_EQ(u.attackFactor, 1.0);
        EXPECT_GT(u.speed, 0);
    }
    Character base = make(unit::BASE);
    EXPECT_EQ(base.maxHp, 30);
    EXPECT_EQ(base.speed, 0);
    EXPECT_EQ(base.attackInterval, 999);
}

// Levels shorten pimma's and kova's interval down to 0, an attack on every
// tick, and no further: past level 40 and 35 it would turn negative and the
// ally, bought level by level, would never attack again.
TEST_F(BattleTypes, HighLevelsShortenTheIntervalToZeroAndNoFurther) {
    struct Case {
        int type, level, interval;
    };
    // Kova's interval is 35 - level and pimma's 40 - level, so each is tried just before, at and
    // past its zero.
    const Case cases[] = {
        {unit::KOVA, 34, 1},  {unit::KOVA, 35, 0},  {unit::KOVA, 36, 0},  {unit::KOVA, 1000, 0},
        {unit::PIMMA, 35, 5}, {unit::PIMMA, 40, 0}, {unit::PIMMA, 41, 0}, {unit::PIMMA, 1000, 0},
    };
    for (const Case& c : cases) {
        Character unit = makeUnit(0, 0, c.type, c.level, 0);
        EXPECT_EQ(unit.attackInterval, c.interval) << c.type << " at " << c.level;
        int attacks = 0;
        for (int tick = 0; tick < 10; ++tick) attacks += unit.attackReady() ? 1 : 0;
        // An interval of n gives one attack in every n + 1 ticks: 10 ticks yield 10 attacks at 0,
        // 5 at 1 and, by whole division, 1 at 5.
        EXPECT_EQ(attacks, 10 / (c.interval + 1)) << c.type << " at " << c.level;
    }
}

// A unit takes its frames' count and size from its row; the screen cuts the
// pictures the rows name by those numbers. Art that is missing or too small
// for its row draws nothing, and types naming the same files share them.
TEST_F(BattleTypes, PicturesAreCutAsTheRowsSayAndMissingArtDrawsNothing) {
    const CharacterType& taviRow = *findUnitType(unit::TAVI);
    const CharacterType& fuzzRow = *findUnitType(unit::KEDAMA2);
    const std::string dir = makeTempDir();
    std::filesystem::create_directory(dir + "/r");
    writePngHeader(dir + "/" + taviRow.images[0], ALLY_SHEET_CELLS * ALLY_CELL, ALLY_CELL);
    // One cell too narrow, so the whole sheet must be refused, even the cells that would fit.
    writePngHeader(dir + "/" + findUnitType(unit::BRISA)->images[0], (ALLY_SHEET_CELLS - 1) * ALLY_CELL, ALLY_CELL);
    for (const char* image : fuzzRow.images) writePngHeader(dir + "/" + image, fuzzRow.frameWidth, fuzzRow.frameHeight);
    const auto previous = std::filesystem::current_path();
    // The rows name their images by relative path, so the load has to run inside the temporary
    // directory. The old directory is put back before the first expectation.
    std::filesystem::current_path(dir);
    headless().resetImages();
    UnitPictures pictures;
    pictures.load();
    std::filesystem::current_path(previous);

    const Character tavi = make(unit::TAVI);
    EXPECT_EQ(tavi.frameCount, static_cast<unsigned>(ALLY_SHEET_CELLS));
    EXPECT_EQ(tavi.width, ALLY_CELL);
    EXPECT_EQ(tavi.height, ALLY_CELL);
    const Character fuzz = make(unit::KEDAMA2);
    EXPECT_EQ(fuzz.frameCount, 3u);
    EXPECT_EQ(fuzz.width, fuzzRow.frameWidth);
    EXPECT_EQ(fuzz.height, fuzzRow.frameHeight);

    for (unsigned cell = 0; cell < tavi.frameCount; ++cell) {
        EXPECT_GE(pictures.frame(unit::TAVI, cell), 0) << cell;
        EXPECT_EQ(pictures.frame(unit::BRISA, cell), -1) << "a sheet short of its cells";
        EXPECT_EQ(pictures.frame(unit::KOVA, cell), -1) << "no file";
    }
    for (unsigned cell = 0; cell < fuzz.frameCount; ++cell) {
        EXPECT_EQ(headless().fileOf(pictures.frame(unit::KEDAMA2, cell)), fuzzRow.images[cell]);
        // Equal handles, not just equal file names, show that the two types share one loaded
        // picture.
        EXPECT_EQ(pictures.frame(unit::KEDAMA2_TOUGH, cell), pictures.frame(unit::KEDAMA2, cell));
    }
    EXPECT_EQ(pictures.frame(unit::KEDAMA2, fuzz.frameCount), -1);
    EXPECT_EQ(pictures.frame(-1, 0), -1);

    headless().resetImages();
    TextureHandler::getInstance().loadAll();
}

// Levels come from the save file and have no cap: every level buying can reach
// keeps its plain formula, and the largest stop at the int limits.
TEST_F(BattleTypes, LevelsOfAnySizeNeverWrap) {
    struct Case {
        int type, level;
        int hp, interval, reach;
    };
    // At level 50000 tavi's hit points are 120 + 3 * 50000 = 150120 and her reach 250 + 10 * 50000
    // = 500250. At INT_MAX the same products would overflow an int, so INT_MAX itself is expected.
    const Case cases[] = {
        {unit::TAVI, 50000, 150120, 20, 500250},     {unit::PIMMA, 50000, 200040, 0, 1000550},
        {unit::KOVA, 50000, 350055, 0, 500},         {unit::TAVI, INT_MAX, INT_MAX, 20, INT_MAX},
        {unit::PIMMA, INT_MAX, INT_MAX, 0, INT_MAX}, {unit::KOVA, INT_MAX, INT_MAX, 0, 500},
        {unit::ORIEL, INT_MAX, INT_MAX, 30, 500},
    };
    const std::string file = makeTempDir() + "/savedata";
    save.setPath(file);
    for (const Case& c : cases) {
        // The file holds each level as four bytes, lowest first, at 4 * type: 50000 is 0xC350,
        // stored as 50 C3 00 00. Writing it directly avoids billions of levelUp calls, and the
        // zero fill leaves the other types at level 0.
        std::string bytes(SaveData::FILE_BYTES, '\0');
        for (int b = 0; b < 4; ++b)
            bytes[4 * c.type + b] = static_cast<char>(static_cast<unsigned>(c.level) >> (8 * b));
        writeFileBytes(file, bytes);
        save.load();
        Character u = make(c.type);
        EXPECT_EQ(u.maxHp, c.hp) << c.type << " at " << c.level;
        EXPECT_EQ(u.hp, c.hp);
        EXPECT_EQ(u.attackInterval, c.interval) << c.type << " at " << c.level;
        EXPECT_EQ(u.reach, c.reach) << c.type << " at " << c.level;
        EXPECT_EQ(u.currentReach(), c.reach);
    }
}
