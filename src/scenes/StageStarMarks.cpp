/*
 * Marks the stage select with the stars won at a difficulty and words the goal behind the third
 * one. The stars held come as a bit mask for a stage and difficulty, and the goal's text is built
 * from the stage's kind of goal and limit.
 */
#include "scenes/StageStarMarks.h"

#include "assets/FontHandler.h"
#include "assets/StagePreviewLayout.h"
#include "assets/StageTable.h"
#include "assets/TextBoxes.h"
#include "platform/Platform.h"
#include "scenes/MenuScene.h"
#include "text/Text.h"

namespace {
// From left to right as drawn. The goal's bit must stay last, because the hover text calls it the
// third star.
constexpr unsigned STAR_BITS[STARS_PER_STAGE] = {STAR_WON, STAR_HUT_ABOVE_HALF, STAR_GOAL};
constexpr int STAR_STEP = 20;         // from one star's left to the next
// With a button's right edge at 300 the stars start at 228, 248 and 268; a change of STAR_STEP
// needs this one changed too, or the row shifts against the edge.
constexpr int STARS_FROM_RIGHT = 72;  // the first star's left, from the button's right edge
constexpr int STARS_FROM_TOP = 6;
constexpr unsigned WON_COLOUR = rgb(240, 170, 20);
constexpr unsigned OPEN_COLOUR = rgb(255, 255, 255);
constexpr int GOAL_ABOVE_CARD = 28;

void drawStars(const Button& button, unsigned held, int font) {
    const int left = static_cast<int>(button.x + button.width) - STARS_FROM_RIGHT;
    const int top = static_cast<int>(button.y) + STARS_FROM_TOP;
    for (int k = 0; k < STARS_PER_STAGE; ++k) {
        const bool won = (held & STAR_BITS[k]) != 0;
        platform().drawString(left + k * STAR_STEP, top, won ? WON_COLOUR : OPEN_COLOUR, font, won ? "★" : "☆");
    }
}
}  // namespace

std::string goalText(const StageGoal& goal) {
    switch (goal.kind) {
    case StageGoal::Kind::SUMMONS:
        return sentence(trn("at most %d summon", "at most %d summons", goal.limit), goal.limit);
    case StageGoal::Kind::SECONDS:
        return sentence(tr("within %d s"), goal.limit);
    // Leaves the switch for the return below it, which needs no number, as this goal has no limit.
    case StageGoal::Kind::NO_SKILL:
        break;
    }
    return tr("without a skill");
}

void drawStageStars(const MenuScene& menu, const StageStars& stars, int difficulty) {
    const int font = FontHandler::getInstance().get(fontsize::PX16);
    const Layer& stageSelect = menu.getLayer();
    for (int stage = 1; stage <= STAGE_COUNT; ++stage)
        if (const Button* button = stageSelect.find(stageRow(stage).button))
            drawStars(*button, stars.at(stage, difficulty), font);
    // Zero means that the pointer is on none of the game's stage buttons. The stars are already
    // drawn by then, so returning leaves out the goal's text alone.
    const int hovered = stageOfButton(stageSelect.hoveredButton());
    if (hovered == 0) return;
    drawTextBox(textbox::STAGE_GOAL, STORY_TEXT_X, STORY_CARD.top - GOAL_ABOVE_CARD, WON_COLOUR,
                sentence(tr("Third star: %s"), goalText(stageRow(hovered).goal).c_str()));
}
