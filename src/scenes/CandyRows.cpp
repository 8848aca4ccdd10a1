/*
 * Shows the ally rows of the candy page and carries out the purchases made on them. addCandyRows()
 * puts the images and buttons of a page on the layer, while drawCandyRows() draws what changes
 * from frame to frame: the hover light, the texts, the news of a purchase and the skill tip. Rows
 * are named throughout by their ally table index, not by their place on the page. buyNextLevel()
 * and the row texts share recruitOpen() and levelPrice(), so what a row says agrees with what a
 * purchase does.
 */
#include "scenes/CandyRows.h"

#include <algorithm>
#include <string>

#include "assets/ButtonIds.h"
#include "assets/FontHandler.h"
#include "assets/Layer.h"
#include "assets/TextBoxes.h"
#include "battle/MakeUnit.h"
#include "platform/Platform.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "text/Text.h"

namespace {
constexpr unsigned NAME_COLOUR = rgb(120, 40, 80);
constexpr unsigned LEVEL_COLOUR = rgb(0, 0, 0);
constexpr unsigned ROLE_COLOUR = rgb(90, 80, 100);
constexpr unsigned PAGE_COLOUR = rgb(120, 40, 80);
constexpr int HOVER_GLOW = 50;
// The skill tip: right of the rows, level with the hovered one, over the page's
// right panel, kept inside the screen.
constexpr int TIP_LEFT = 500, TIP_RIGHT = 1012, TIP_HEIGHT = 170, TIP_BOTTOM_LIMIT = 756;
constexpr unsigned TIP_CHANGE = rgb(170, 240, 190), TIP_LATER = rgb(255, 200, 120);
constexpr unsigned REFUSED_RED = rgb(255, 40, 30), NEWS_TEXT = rgb(150, 20, 40), LEVEL_TEN_TEXT = rgb(40, 110, 40);
constexpr int REFUSED_GLOW = 120;
constexpr unsigned TIP_FILL = rgb(58, 34, 70), TIP_INK = rgb(255, 216, 74);
constexpr unsigned TIP_NAME = rgb(255, 236, 160), TIP_TEXT = rgb(255, 255, 255);

int font(int index) { return FontHandler::getInstance().get(index); }

// A locked row says when it opens and how, in place of its price and role.
constexpr const char* LOCKED_LINE = N_("Opens in chapter two");
constexpr const char* HOW_TO_OPEN = N_("Win chapter one's last stage first");

void drawSkillTip(const SaveData& save, int row) {
    const Ally& ally = ALLIES[row];
    // Picks which of the two skill names and descriptions to show: 0 before the upgrade level, 1
    // from it on.
    const int version = isSkillUpgradedAt(save.get(ally.type)) ? 1 : 0;
    const int level = save.get(ally.type);
    // What the next level changes, the numbers that change, before and after.
    const LevelChange c = nextLevelChange(ally.type, std::max(level, 1));
    std::string changes;
    const auto add = [&](const std::string& part) { changes += (changes.empty() ? "" : "   ") + part; };
    if (c.hpAfter != c.hpBefore) add(sentence(tr("HP %d → %d"), c.hpBefore, c.hpAfter));
    // Compared in whole tenths because the text shows one decimal: 3.21 to 3.24 is 32 both times
    // and is left out, where it would read as 3.2 → 3.2.
    if (static_cast<int>(c.attackAfter * 10) != static_cast<int>(c.attackBefore * 10))
        add(sentence(tr("attack %.1f → %.1f"), c.attackBefore, c.attackAfter));
    // Shown one higher than stored: intervals of 29 and 28 read as 30 → 29.
    if (c.intervalAfter != c.intervalBefore)
        add(sentence(tr("fires every %d → %d"), c.intervalBefore + 1, c.intervalAfter + 1));
    if (c.reachAfter != c.reachBefore) add(sentence(tr("reach %d → %d"), c.reachBefore, c.reachAfter));
    const std::string next = sentence(tr("Next level: %s"), changes.empty() ? "-" : changes.c_str());
    // A change line that wraps pushes what follows down, and the tip grows with it.
    const int grown = level > 0 ? (std::max(linesInBox(textbox::SKILL_TIP_TEXT, next), 1) - 1) *
                                      shapeOf(textbox::SKILL_TIP_TEXT).lineStep
                                : 0;
    const int height = TIP_HEIGHT + grown;
    // The tip starts 4 below its row's top unless that would take it past the limit. For a row top
    // of 596 and no growth, 600 gives way to 756 - 170 = 586.
    const int top = std::min(candyRowBox(row).top + 4, TIP_BOTTOM_LIMIT - height);
    Platform& p = platform();
    p.drawBox(TIP_LEFT, top, TIP_RIGHT, top + height, TIP_FILL, true);
    p.drawBox(TIP_LEFT, top, TIP_RIGHT, top + height, TIP_INK, false);
    drawTextBox(textbox::SKILL_TIP_NAME, TIP_LEFT + 12, top + 8, TIP_NAME,
                sentence(tr("Skill  %s"), tr(ally.skill.name[version])));
    drawTextBox(textbox::SKILL_TIP_TEXT, TIP_LEFT + 12, top + 38, TIP_TEXT, tr(ally.skill.description[version]));
    if (level > 0) drawTextBox(textbox::SKILL_TIP_TEXT, TIP_LEFT + 12, top + 80, TIP_CHANGE, next);
    // The skill's second version, until it has it.
    if (!isSkillUpgradedAt(level)) {
        drawTextBox(textbox::SKILL_TIP_TEXT, TIP_LEFT + 12, top + grown + 104, TIP_LATER,
                    sentence(tr("At Lv %d: %s"), SKILL_UPGRADE_LEVEL, tr(ally.skill.name[1])));
        drawTextBox(textbox::SKILL_TIP_TEXT, TIP_LEFT + 12, top + grown + 126, TIP_TEXT, tr(ally.skill.description[1]));
    }
}

// A refused purchase: its row flashes red, and says what it lacks.
// A level 10 reached: the row says the skill it brings.
void drawNews(const CandyNews& news) {
    // Row -1 is no news, and a count of 0 is news that has run out. The count is only read here;
    // the owner of the news lowers it.
    if (news.row < 0 || news.framesLeft <= 0) return;
    Platform& p = platform();
    const CandyRowBox b = candyRowBox(news.row);
    const Ally& ally = ALLIES[news.row];
    if (news.refused) {
        // The glow fades in step with the frames left: 120 at 150 frames, 60 at 75. Multiplying
        // first matters, as framesLeft / 150 in whole numbers would be 0 for every frame but the
        // first.
        p.setBlendMode(BLEND_ADD, REFUSED_GLOW * news.framesLeft / CANDY_NEWS_FRAMES);
        p.drawBox(b.left, b.top, b.right, b.bottom, REFUSED_RED, true);
        // Blending is switched off again before the outline and the words, which would otherwise
        // be added to the colours beneath them.
        p.setBlendMode(BLEND_NONE, 0);
        for (int i = 0; i < 3; ++i) p.drawBox(b.left + i, b.top + i, b.right - i, b.bottom - i, REFUSED_RED, false);
        drawTextBox(textbox::CANDY_ROW_ROLE, b.left + CANDY_TEXT_DX, b.top + CANDY_ROLE_DY, NEWS_TEXT,
                    news.locked ? std::string(tr(HOW_TO_OPEN))
                                : sentence(tr("Not enough candy: %lld more needed"), news.short_));
    } else {
        // News that is not a refusal is taken to be the upgrade level reached, so it should be set
        // for that purchase alone.
        drawTextBox(textbox::CANDY_ROW_ROLE, b.left + CANDY_TEXT_DX, b.top + CANDY_ROLE_DY, LEVEL_TEN_TEXT,
                    sentence(tr("Lv %d! New skill: %s"), SKILL_UPGRADE_LEVEL, tr(ally.skill.name[1])));
    }
}

// A row's role gives way to the news of a purchase on it.
void drawRow(const SaveData& save, int i, bool newsShown) {
    Platform& p = platform();
    const Ally& ally = ALLIES[i];
    const CandyRowBox b = candyRowBox(i);
    const int x = b.left + CANDY_TEXT_DX;
    const int level = save.get(ally.type);
    // Only an ally not yet recruited can be locked; from level 1 on its chapter no longer matters.
    const bool locked = level == 0 && !recruitOpen(save, ally);
    // The recruiting price is written out in the translated text, so it has to change together
    // with RECRUIT_PRICE.
    const std::string line = locked       ? std::string(tr(LOCKED_LINE))
                             : level == 0 ? std::string(tr("Recruit for 10 candy"))
                                          : sentence(tr("Lv: %2d  next level: %3lld"), level, levelPrice(level));
    p.drawString(x, b.top + CANDY_NAME_DY, NAME_COLOUR, font(fontsize::PX24), tr(ally.label));
    drawTextBox(textbox::CANDY_ROW_LEVEL, x, b.top + CANDY_LEVEL_DY, LEVEL_COLOUR, line);
    if (!newsShown)
        drawTextBox(textbox::CANDY_ROW_ROLE, x, b.top + CANDY_ROLE_DY, ROLE_COLOUR,
                    tr(locked ? HOW_TO_OPEN : ally.role));
}

bool newsOver(const CandyNews& news, int row) { return news.row == row && news.framesLeft > 0; }
}  // namespace

void addCandyRows(Layer& layer, int page) {
    for (int i = candyPageFirst(page); i < candyPageEnd(page); ++i) {
        const CandyRowBox b = candyRowBox(i);
        // An image is placed by its centre, unlike the button below, which goes by its corner. The
        // first row, 24 to 490 across and 256 to 340 down, has its backing at (257, 298).
        layer.addFixedImage((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, ALLIES[i].images.candyRow);
        layer.addButton(b.left + CANDY_PORTRAIT_DX, b.top + CANDY_PORTRAIT_DY, ALLIES[i].portrait);
    }
    if (page > 0) layer.addButton(CANDY_PREVIOUS_X, CANDY_ARROWS_Y, btn::CANDY_PREVIOUS);
    if (page + 1 < CANDY_PAGES) layer.addButton(CANDY_NEXT_X, CANDY_ARROWS_Y, btn::CANDY_NEXT);
}

void drawCandyRows(const SaveData& save, int page, int hoveredRow, const CandyNews& news) {
    Platform& p = platform();
    // A hovered row of -1 fails the first test, and a row of another page fails one of the two, so
    // neither is lit nor gets a tip.
    const bool lit = hoveredRow >= candyPageFirst(page) && hoveredRow < candyPageEnd(page);
    if (lit) {
        const CandyRowBox b = candyRowBox(hoveredRow);
        p.setBlendMode(BLEND_ADD, HOVER_GLOW);
        p.drawBox(b.left, b.top, b.right, b.bottom, rgb(255, 255, 255), true);
        p.setBlendMode(BLEND_NONE, 0);
        p.drawBox(b.left, b.top, b.right, b.bottom, NAME_COLOUR, false);
    }
    // A row with news leaves its role line empty, because drawNews writes in that same spot just
    // after.
    for (int i = candyPageFirst(page); i < candyPageEnd(page); ++i) drawRow(save, i, newsOver(news, i));
    if (news.row >= candyPageFirst(page) && news.row < candyPageEnd(page)) drawNews(news);
    if (CANDY_PAGES > 1)
        p.drawString(CANDY_PAGE_NUMBER_X, CANDY_PAGE_NUMBER_Y, PAGE_COLOUR, font(fontsize::PX24),
                     sentence("%d/%d", page + 1, CANDY_PAGES));
    // The tip comes last so that nothing else drawn here can cover it.
    if (lit) drawSkillTip(save, hoveredRow);
}

LevelChange nextLevelChange(int type, int level) {
    // Both units come from makeUnit, one level apart, so the tip needs no level formulas of its
    // own that could drift from the units'.
    const Character now = makeUnit(0, 0, type, level, 0), next = makeUnit(0, 0, type, level + 1, 0);
    // The values go in by position, now before next for each number, so this order has to match
    // the fields of LevelChange.
    return {now.maxHp,          next.maxHp,          now.attack, next.attack,
            now.attackInterval, next.attackInterval, now.reach,  next.reach};
}

bool recruitOpen(const SaveData& save, const Ally& ally) { return chapterOpen(save, ally.chapter); }

bool buyNextLevel(SaveData& save, int type) {
    const Ally* ally = allyOfType(type);
    // A type without a row in the ally table has no chapter to wait for and skips this check.
    if (save.get(type) == 0 && ally && !recruitOpen(save, *ally)) return false;
    // The price is read before levelUp, which changes the level it depends on. At level 4 it is
    // 12: a player with exactly 12 candy can buy and is left with 0, one with 11 is refused.
    const long long price = levelPrice(save.get(type));
    if (save.getCandy() < price) return false;
    // Narrowed to int only after the comparison in long long has shown that the candy covers it,
    // since the largest levels have prices beyond int.
    save.addCandy(static_cast<int>(-price));
    save.levelUp(type);
    return true;
}
