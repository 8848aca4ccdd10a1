// The candy page's rows: the whole row buys, each row names its ally and its
// role, and the row under the pointer shows its skill.
#include <gtest/gtest.h>

#include <string>

#include "battlescreen/SkillTexts.h"
#include "menu_game_fixture.h"
#include "save/SaveData.h"
#include "scenes/CandyRows.h"

namespace {
class CandyRowsTest : public GameOnArtTest {
protected:
    void SetUp() override {
        GameOnArtTest::SetUp();
        game->menu().buildPage(PAGE_CANDY);
    }
    static bool drawnInside(const std::string& text, const CandyRowBox& box) {
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::TEXT && c.text == text)
                return box.left <= c.x && c.x < box.right && box.top <= c.y && c.y < box.bottom;
        return false;
    }
    static bool drawn(const std::string& text) {
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::TEXT && c.text == text) return true;
        return false;
    }
};
}  // namespace

TEST_F(CandyRowsTest, RowsAreApartAndHoldTheirPortraits) {
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const CandyRowBox row = candyRowBox(i);
        const Button* portrait = game->menu().getLayer().find(ALLIES[i].portrait);
        ASSERT_NE(portrait, nullptr);
        EXPECT_LE(row.left, portrait->x);
        EXPECT_LE(row.top, portrait->y);
        EXPECT_GE(row.bottom, portrait->y + portrait->height) << i;
        EXPECT_LE(row.bottom, 768);
        if (i > 0) {
            EXPECT_LE(candyRowBox(i - 1).bottom, row.top);
        }
        EXPECT_EQ(candyRowAt(row.left, row.top + 10), -1) << "the border is outside";
        EXPECT_EQ(candyRowAt(600, row.top + 10), -1) << "the difficulty side is no row";
    }
}

// A click on the far end of the row, on its level line, buys as the portrait does.
TEST_F(CandyRowsTest, AClickAnywhereOnARowBuysThatAlly) {
    SaveData& save = game->saveData();
    for (int i = 0; i < ALLY_COUNT; ++i) {
        for (int x : {CANDY_ROW_RIGHT - 10, CANDY_ROW_TEXT_X + 20, CANDY_ROW_X + 40}) {
            save.setDefaults();
            save.addCandy(100);
            const int level = save.get(ALLIES[i].type);
            click(x, candyRowBox(i).top + 40);
            EXPECT_EQ(save.get(ALLIES[i].type), level + 1) << "row " << i << " at x " << x;
            for (int j = 0; j < ALLY_COUNT; ++j)
                if (j != i) {
                    EXPECT_EQ(save.get(ALLIES[j].type), ALLIES[j].recruited ? 1 : 0);
                }
        }
    }
    save.setDefaults();
    click(CANDY_ROW_RIGHT + 20, candyRowBox(2).top + 40);
    EXPECT_EQ(save.get(ALLIES[2].type), 0) << "right of the row buys nothing";
}

TEST_F(CandyRowsTest, EachRowNamesItsAllyAndRoleAndTheHoveredOneShowsItsSkill) {
    SaveData& save = game->saveData();
    for (int level = 0; level < 10; ++level) save.levelUp(ALLIES[1].type);  // brisa at 11: second skill
    frame(700, 150);
    for (int i = 0; i < ALLY_COUNT; ++i) {
        EXPECT_TRUE(drawnInside(CANDY_ROW_TEXTS[i].name, candyRowBox(i))) << i;
        EXPECT_TRUE(drawnInside(CANDY_ROW_TEXTS[i].role, candyRowBox(i))) << i;
        EXPECT_FALSE(drawn(skillTextOfType(ALLIES[i].type)->description[0])) << "no tip without hovering";
    }
    for (int i = 0; i < ALLY_COUNT; ++i) {
        frame(CANDY_ROW_RIGHT - 20, candyRowBox(i).top + 30);
        const SkillText& skill = *skillTextOfType(ALLIES[i].type);
        const int version = i == 1 ? 1 : 0;
        EXPECT_TRUE(drawn(skill.description[version])) << i;
        EXPECT_TRUE(drawn(std::string("Skill  ") + skill.name[version])) << i;
        for (int j = 0; j < ALLY_COUNT; ++j)
            if (j != i) {
                EXPECT_FALSE(drawn(skillTextOfType(ALLIES[j].type)->description[0])) << i << " " << j;
            }
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX) {
                EXPECT_LE(c.y2, 768) << "the tip stays on the screen";
            }
    }
}
