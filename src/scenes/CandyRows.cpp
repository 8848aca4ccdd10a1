#include "scenes/CandyRows.h"

#include <algorithm>
#include <string>

#include "assets/ButtonIds.h"
#include "assets/FontHandler.h"
#include "assets/Layer.h"
#include "assets/TextBoxes.h"
#include "platform/Platform.h"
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
constexpr int TIP_LEFT = 500, TIP_RIGHT = 1012, TIP_HEIGHT = 74, TIP_BOTTOM_LIMIT = 756;
constexpr unsigned TIP_FILL = rgb(58, 34, 70), TIP_INK = rgb(255, 216, 74);
constexpr unsigned TIP_NAME = rgb(255, 236, 160), TIP_TEXT = rgb(255, 255, 255);

int font(int index) { return FontHandler::getInstance().get(index); }

void drawSkillTip(const SaveData& save, int row) {
    const Ally& ally = ALLIES[row];
    const int version = isSkillUpgradedAt(save.get(ally.type)) ? 1 : 0;
    const int top = std::min(candyRowBox(row).top + 4, TIP_BOTTOM_LIMIT - TIP_HEIGHT);
    Platform& p = platform();
    p.drawBox(TIP_LEFT, top, TIP_RIGHT, top + TIP_HEIGHT, TIP_FILL, true);
    p.drawBox(TIP_LEFT, top, TIP_RIGHT, top + TIP_HEIGHT, TIP_INK, false);
    drawTextBox(textbox::SKILL_TIP_NAME, TIP_LEFT + 12, top + 8, TIP_NAME,
                sentence(tr("Skill  %s"), tr(ally.skill.name[version])));
    drawTextBox(textbox::SKILL_TIP_TEXT, TIP_LEFT + 12, top + 38, TIP_TEXT, tr(ally.skill.description[version]));
}

void drawRow(const SaveData& save, int i) {
    Platform& p = platform();
    const Ally& ally = ALLIES[i];
    const CandyRowBox b = candyRowBox(i);
    const int x = b.left + CANDY_TEXT_DX;
    const int level = save.get(ally.type);
    const std::string line = level == 0 ? std::string(tr("Recruit for 10 candy"))
                                        : sentence(tr("Lv: %2d  next level: %3lld"), level, levelPrice(level));
    p.drawString(x, b.top + CANDY_NAME_DY, NAME_COLOUR, font(fontsize::PX24), tr(ally.label));
    drawTextBox(textbox::CANDY_ROW_LEVEL, x, b.top + CANDY_LEVEL_DY, LEVEL_COLOUR, line);
    drawTextBox(textbox::CANDY_ROW_ROLE, x, b.top + CANDY_ROLE_DY, ROLE_COLOUR, tr(ally.role));
}
}  // namespace

void addCandyRows(Layer& layer, int page) {
    for (int i = candyPageFirst(page); i < candyPageEnd(page); ++i) {
        const CandyRowBox b = candyRowBox(i);
        layer.addFixedImage((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, ALLIES[i].images.candyRow);
        layer.addButton(b.left + CANDY_PORTRAIT_DX, b.top + CANDY_PORTRAIT_DY, ALLIES[i].portrait);
    }
    if (page > 0) layer.addButton(CANDY_PREVIOUS_X, CANDY_ARROWS_Y, btn::CANDY_PREVIOUS);
    if (page + 1 < CANDY_PAGES) layer.addButton(CANDY_NEXT_X, CANDY_ARROWS_Y, btn::CANDY_NEXT);
}

void drawCandyRows(const SaveData& save, int page, int hoveredRow) {
    Platform& p = platform();
    const bool lit = hoveredRow >= candyPageFirst(page) && hoveredRow < candyPageEnd(page);
    if (lit) {
        const CandyRowBox b = candyRowBox(hoveredRow);
        p.setBlendMode(BLEND_ADD, HOVER_GLOW);
        p.drawBox(b.left, b.top, b.right, b.bottom, rgb(255, 255, 255), true);
        p.setBlendMode(BLEND_NONE, 0);
        p.drawBox(b.left, b.top, b.right, b.bottom, NAME_COLOUR, false);
    }
    for (int i = candyPageFirst(page); i < candyPageEnd(page); ++i) drawRow(save, i);
    if (CANDY_PAGES > 1)
        p.drawString(CANDY_PAGE_NUMBER_X, CANDY_PAGE_NUMBER_Y, PAGE_COLOUR, font(fontsize::PX24),
                     sentence("%d/%d", page + 1, CANDY_PAGES));
    if (lit) drawSkillTip(save, hoveredRow);
}

bool buyNextLevel(SaveData& save, int type) {
    const long long price = levelPrice(save.get(type));
    if (save.getCandy() < price) return false;
    save.addCandy(static_cast<int>(-price));
    save.levelUp(type);
    return true;
}
