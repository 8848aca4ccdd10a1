#include "scenes/CandyRows.h"

#include <algorithm>

#include "assets/FontHandler.h"
#include "assets/TextBoxes.h"
#include "battlescreen/SkillTexts.h"
#include "platform/Platform.h"
#include "save/SaveData.h"

namespace {
constexpr int NAME_Y = 2, ROLE_Y = 60;  // below the row's top; the level line sits between
constexpr unsigned NAME_COLOUR = rgb(120, 40, 80);
constexpr unsigned ROLE_COLOUR = rgb(90, 80, 100);
constexpr int HOVER_GLOW = 50;
constexpr int SKILL_LEVEL = 10;  // the skill's second version from this level on
// The skill tip: right of the rows, level with the hovered one, over the page's
// right panel, kept inside the screen.
constexpr int TIP_LEFT = 500, TIP_RIGHT = 1012, TIP_HEIGHT = 74, TIP_BOTTOM_LIMIT = 756;
constexpr unsigned TIP_FILL = rgb(58, 34, 70), TIP_INK = rgb(255, 216, 74);
constexpr unsigned TIP_NAME = rgb(255, 236, 160), TIP_TEXT = rgb(255, 255, 255);

int font(int index) { return FontHandler::getInstance().get(index); }

void drawSkillTip(const SaveData& save, int row) {
    const SkillText* skill = skillTextOfType(ALLIES[row].type);
    if (!skill) return;
    const int version = save.get(ALLIES[row].type) >= SKILL_LEVEL ? 1 : 0;
    const int top = std::min(candyRowBox(row).top + 4, TIP_BOTTOM_LIMIT - TIP_HEIGHT);
    Platform& p = platform();
    p.drawBox(TIP_LEFT, top, TIP_RIGHT, top + TIP_HEIGHT, TIP_FILL, true);
    p.drawBox(TIP_LEFT, top, TIP_RIGHT, top + TIP_HEIGHT, TIP_INK, false);
    drawTextBox(textbox::SKILL_TIP_NAME, TIP_LEFT + 12, top + 8, TIP_NAME,
                sentence(tr("Skill  %s"), tr(skill->name[version])));
    drawTextBox(textbox::SKILL_TIP_TEXT, TIP_LEFT + 12, top + 38, TIP_TEXT, tr(skill->description[version]));
}
}  // namespace

void drawCandyRows(const SaveData& save, int hoveredRow) {
    Platform& p = platform();
    if (hoveredRow >= 0 && hoveredRow < ALLY_COUNT) {
        const CandyRowBox b = candyRowBox(hoveredRow);
        p.setBlendMode(BLEND_ADD, HOVER_GLOW);
        p.drawBox(b.left, b.top, b.right, b.bottom, rgb(255, 255, 255), true);
        p.setBlendMode(BLEND_NONE, 0);
        p.drawBox(b.left, b.top, b.right, b.bottom, NAME_COLOUR, false);
    }
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const int top = candyRowBox(i).top;
        p.drawString(CANDY_ROW_TEXT_X, top + NAME_Y, NAME_COLOUR, font(fontsize::PX24), CANDY_ROW_TEXTS[i].name);
        drawTextBox(textbox::CANDY_ROW_ROLE, CANDY_ROW_TEXT_X, top + ROLE_Y, ROLE_COLOUR, tr(CANDY_ROW_TEXTS[i].role));
    }
    if (hoveredRow >= 0 && hoveredRow < ALLY_COUNT) drawSkillTip(save, hoveredRow);
}
