// The candy page's rows: the whole row buys, each row names its ally and its
// role, the row under the pointer shows its skill, and the rows page once the
// allies are more than a page holds.
#include <gtest/gtest.h>

#include <string>

#include "menu_game_fixture.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "scenes/CandyRows.h"
#include "scenes/MenuTables.h"
#include "support/SpokenLanguage.h"
#include "text/Languages.h"

namespace {
class CandyRowsTest : public GameOnArtTest {
protected:
    void SetUp() override {
        GameOnArtTest::SetUp();
        game->menu().buildPage(PAGE_CANDY);
    }
    // Turns to `page` with the page's own arrows.
    void showPage(int page) {
        while (game->menu().getCandyPage() != page) {
            const int arrow = game->menu().getCandyPage() < page ? btn::CANDY_NEXT : btn::CANDY_PREVIOUS;
            const Button* b = game->menu().getLayer().find(arrow);
            ASSERT_NE(b, nullptr) << "no arrow towards page " << page;
            click(static_cast<int>(b->x) + 10, static_cast<int>(b->y) + 10);
        }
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

// Every chapter open: the last stage of each chapter but the last won.
void openEveryChapter(SaveData& save) {
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (i + 1 == STAGE_COUNT || STAGES[i + 1].chapter != STAGES[i].chapter) save.setCleared(i, 0);
}
}  // namespace

TEST_F(CandyRowsTest, RowsAreApartAndHoldTheirPortraits) {
    for (int page = 0; page < CANDY_PAGES; ++page) {
        showPage(page);
        for (int i = 0; i < ALLY_COUNT; ++i) {
            const Button* portrait = game->menu().getLayer().find(ALLIES[i].portrait);
            if (candyPageOf(i) != page) {
                EXPECT_EQ(portrait, nullptr) << "ally " << i << " is not on page " << page;
                continue;
            }
            const CandyRowBox row = candyRowBox(i);
            ASSERT_NE(portrait, nullptr);
            EXPECT_LE(row.left, portrait->x);
            EXPECT_LE(row.top, portrait->y);
            EXPECT_GE(row.bottom, portrait->y + portrait->height) << i;
            EXPECT_LE(row.bottom, 768);
            if (i > candyPageFirst(page)) {
                EXPECT_LE(candyRowBox(i - 1).bottom, row.top);
            }
            EXPECT_EQ(candyRowAt(page, row.left, row.top + 10), -1) << "the border is outside";
            EXPECT_EQ(candyRowAt(page, 600, row.top + 10), -1) << "the difficulty side is no row";
        }
    }
}

// A click on the far end of the row, on its level line, buys as the portrait does.
TEST_F(CandyRowsTest, AClickAnywhereOnARowBuysThatAlly) {
    SaveData& save = game->saveData();
    for (int i = 0; i < ALLY_COUNT; ++i) {
        showPage(candyPageOf(i));
        const CandyRowBox row = candyRowBox(i);
        for (int x : {row.right - 10, row.left + CANDY_TEXT_DX + 20, row.left + CANDY_PORTRAIT_DX + 40}) {
            save.setDefaults();
            save.addCandy(100);
            openEveryChapter(save);
            const int level = save.get(ALLIES[i].type);
            click(x, row.top + 40);
            EXPECT_EQ(save.get(ALLIES[i].type), level + 1) << "row " << i << " at x " << x;
            for (int j = 0; j < ALLY_COUNT; ++j)
                if (j != i) {
                    EXPECT_EQ(save.get(ALLIES[j].type), ALLIES[j].recruited ? 1 : 0);
                }
        }
    }
    showPage(0);
    save.setDefaults();
    click(CANDY_ROW_RIGHT + 20, candyRowBox(2).top + 40);
    EXPECT_EQ(save.get(ALLIES[2].type), 0) << "right of the row buys nothing";
}

TEST_F(CandyRowsTest, EachRowNamesItsAllyAndRoleAndTheHoveredOneShowsItsSkill) {
    SaveData& save = game->saveData();
    for (int level = 0; level < 10; ++level) save.levelUp(ALLIES[1].type);  // brisa at 11: second skill
    openEveryChapter(save);
    for (int i = 0; i < ALLY_COUNT; ++i) {
        showPage(candyPageOf(i));
        frame(700, 150);
        EXPECT_TRUE(drawnInside(ALLIES[i].label, candyRowBox(i))) << i;
        EXPECT_TRUE(drawnInside(ALLIES[i].role, candyRowBox(i))) << i;
        EXPECT_FALSE(drawn(ALLIES[i].skill.description[0])) << "no tip without hovering";
        frame(CANDY_ROW_RIGHT - 20, candyRowBox(i).top + 30);
        const AllySkill& skill = ALLIES[i].skill;
        const int version = i == 1 ? 1 : 0;
        EXPECT_TRUE(drawn(skill.description[version])) << i;
        EXPECT_TRUE(drawn(std::string("Skill  ") + skill.name[version])) << i;
        for (int j = 0; j < ALLY_COUNT; ++j)
            if (j != i) {
                EXPECT_FALSE(drawn(ALLIES[j].skill.description[0])) << i << " " << j;
            }
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX) {
                EXPECT_LE(c.y2, 768) << "the tip stays on the screen";
            }
    }
}

// An ally of a later chapter is recruited only once its chapter is open: until
// then its row says when and how it opens, and a click spends nothing and says
// it again; the last stage of the chapter before, won on any difficulty, opens it.
TEST_F(CandyRowsTest, ALaterChaptersAllyWaitsForItsChapter) {
    SaveData& save = game->saveData();
    // Both rows may say the same while locked: any of the draws inside the row.
    const auto saysInside = [](const std::string& text, const CandyRowBox& box) {
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::TEXT && c.text == text && box.left <= c.x && c.x < box.right && box.top <= c.y &&
                c.y < box.bottom)
                return true;
        return false;
    };
    int later = 0;
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const Ally& ally = ALLIES[i];
        if (ally.chapter == 1) continue;
        ++later;
        SCOPED_TRACE(ally.name);
        save.setDefaults();
        save.addCandy(100);
        showPage(candyPageOf(i));
        const CandyRowBox row = candyRowBox(i);
        frame(700, 150);
        EXPECT_TRUE(saysInside("Opens in chapter two", row));
        EXPECT_TRUE(saysInside("Win chapter one's last stage first", row));
        EXPECT_FALSE(saysInside(ally.role, row));
        const int candy = save.getCandy();
        click(row.right - 10, row.top + 40);
        EXPECT_EQ(save.get(ally.type), 0);
        EXPECT_EQ(save.getCandy(), candy) << "nothing spent";
        EXPECT_FALSE(drawn("Not enough candy: 0 more needed")) << "the refusal says why";
        int lastBefore = -1;
        for (int s = 0; s < STAGE_COUNT; ++s)
            if (STAGES[s].chapter == ally.chapter - 1) lastBefore = s;
        ASSERT_GE(lastBefore, 0);
        for (int d = 0; d < save_layout::DIFFICULTIES; ++d) {
            save.setDefaults();
            save.addCandy(candy - save.getCandy());
            if (lastBefore > 0) save.setCleared(lastBefore - 1, d);
            EXPECT_FALSE(chapterOpen(save, ally.chapter)) << "a stage before the last opens nothing";
            save.setCleared(lastBefore, d);
            EXPECT_TRUE(chapterOpen(save, ally.chapter)) << "difficulty " << d;
        }
        frame(700, 150);
        EXPECT_TRUE(saysInside("Recruit for 10 candy", row));
        click(row.right - 10, row.top + 40);
        EXPECT_EQ(save.get(ally.type), 1);
        EXPECT_EQ(save.getCandy(), candy - static_cast<int>(levelPrice(0)));
    }
    EXPECT_GT(later, 0) << "the table has allies of a later chapter";
}

// The arrows show only towards a page there is, and the page number with them.
TEST_F(CandyRowsTest, ArrowsLeadToEveryPageAndNoFurther) {
    for (int page = 0; page < CANDY_PAGES; ++page) {
        showPage(page);
        const Layer& layer = game->menu().getLayer();
        EXPECT_EQ(layer.find(btn::CANDY_PREVIOUS) != nullptr, page > 0) << page;
        EXPECT_EQ(layer.find(btn::CANDY_NEXT) != nullptr, page + 1 < CANDY_PAGES) << page;
        frame(700, 150);
        EXPECT_EQ(drawn(std::to_string(page + 1) + "/" + std::to_string(CANDY_PAGES)), CANDY_PAGES > 1);
    }
}

// However many allies the table holds: each row on one page, a page's rows
// inside the screen below the arrows and apart, and every page but the last full.
TEST(CandyRowLayout, AnyCountOfRowsPagesWithoutOverlap) {
    for (int rows : {1, CANDY_ROWS_PER_PAGE, CANDY_ROWS_PER_PAGE + 1, 2 * CANDY_ROWS_PER_PAGE + 1, 40}) {
        const int pages = candyPagesFor(rows);
        int seen = 0;
        for (int page = 0; page < pages; ++page) {
            const int first = candyPageFirst(page), end = candyPageEnd(page, rows);
            EXPECT_LT(first, end) << rows << " rows: page " << page << " is empty";
            if (page + 1 < pages) {
                EXPECT_EQ(end - first, CANDY_ROWS_PER_PAGE) << rows;
            }
            for (int i = first; i < end; ++i, ++seen) {
                const CandyRowBox box = candyRowBox(i);
                EXPECT_EQ(candyPageOf(i), page);
                EXPECT_GE(box.top, CANDY_ARROWS_Y + 50) << "under the arrows";
                EXPECT_LE(box.bottom, SCREEN_HEIGHT) << rows << " rows: row " << i;
                if (i > first) {
                    EXPECT_LE(candyRowBox(i - 1).bottom, box.top);
                }
            }
        }
        EXPECT_EQ(seen, rows) << "every row on a page";
    }
}

// The hovered row's tip keeps its lines apart in every language: a change line
// that wraps pushes the next lines down, and the tip grows round them.
TEST_F(CandyRowsTest, TheTipsLinesNeverOverlapInAnyLanguage) {
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        const SpokenLanguage spoken(static_cast<Language>(l));
        for (int i = 0; i < ALLY_COUNT; ++i) {
            showPage(candyPageOf(i));
            frame(CANDY_ROW_RIGHT - 20, candyRowBox(i).top + 30);
            std::vector<int> lines;  // the tops of the tip's lines: text drawn at its left margin after it
            int tipLeft = -1, tipBottom = 0;
            for (const DrawCall& c : headless().calls) {
                if (c.op == DrawCall::BOX && c.filled && c.x > CANDY_ROW_RIGHT) {
                    tipLeft = c.x;
                    tipBottom = c.y2;
                    lines.clear();
                }
                if (c.op == DrawCall::TEXT && tipLeft >= 0 && c.x == tipLeft + 12) lines.push_back(c.y);
            }
            ASSERT_GE(lines.size(), 3u) << "a tip with its name, text and more";
            for (std::size_t k = 1; k < lines.size(); ++k)
                EXPECT_GE(lines[k] - lines[k - 1], 16) << languageRow(static_cast<Language>(l)).code << " row " << i;
            if (!lines.empty()) {
                EXPECT_LE(lines.back() + 16, tipBottom) << languageRow(static_cast<Language>(l)).code << " row " << i;
            }
        }
    }
}
