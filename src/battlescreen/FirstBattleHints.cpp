#include "battlescreen/FirstBattleHints.h"

#include <algorithm>
#include <string>

#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "platform/Platform.h"

namespace {
constexpr unsigned BUBBLE_INK = rgb(92, 58, 110);
constexpr unsigned BUBBLE_TEXT = rgb(60, 34, 70);
constexpr unsigned BUBBLE_SMALL_TEXT = rgb(150, 110, 150);

// A bubble and the spot on the panel or top bar its pointer ends at.
struct HintLook {
    int left, top, right, bottom;
    int pointX, pointY;
    const char* text;  // in English; tr translates
    const TextBox* box;
};
constexpr HintLook LOOKS[FirstBattleHints::COUNT] = {
    // the cards along the panel
    {24, 470, 444, 560, 50, 596, N_("Press a card to call an ally"), &textbox::HINT_WIDE},
    // the magic readout at the top left
    {40, 120, 460, 210, 90, 92, N_("Magic fills up by itself"), &textbox::HINT_WIDE},
    // the skill buttons under the cards
    {652, 672, 1014, 760, 604, 722, N_("Skills come back in time"), &textbox::HINT_NARROW},
};

// A pointer from the bubble's nearest edge to the spot: a tapering stack of boxes.
void drawPointer(const HintLook& look) {
    Platform& p = platform();
    constexpr int STEPS = 10;
    const bool sideways = look.pointX < look.left || look.pointX > look.right;
    for (int i = 0; i < STEPS; ++i) {
        const int half = 12 * (STEPS - i) / STEPS + 1;
        if (sideways) {
            const int edge = look.pointX < look.left ? look.left : look.right;
            const int x = edge + (look.pointX - edge) * i / STEPS;
            p.drawBox(x - 3, look.pointY - half, x + 3, look.pointY + half, BUBBLE_INK, true);
        } else {
            const int edge = look.pointY < look.top ? look.top : look.bottom;
            const int y = edge + (look.pointY - edge) * i / STEPS;
            p.drawBox(look.pointX - half, y - 3, look.pointX + half, y + 3, BUBBLE_INK, true);
        }
    }
}
}  // namespace

void FirstBattleHints::start(bool show) {
    shownAny = show;
    current = show ? SUMMON : COUNT;
    up = false;
    dueAt = FIRST_AT;
}

void FirstBattleHints::follow(int clock) {
    if (current != COUNT && !up && clock >= dueAt) up = true;
}

void FirstBattleHints::close(int clock) {
    if (!up) return;
    up = false;
    current += 1;
    dueAt = clock + GAP;
}

void FirstBattleHints::draw(bool padPlays) const {
    if (!up) return;
    HintLook look = LOOKS[current];
    const std::string text = tr(look.text);
    const std::string footer = padPlays ? sentence(tr("Hint %d / 3   (A or B: close)"), current + 1)
                                        : sentence(tr("Hint %d / 3   (click or any key: close)"), current + 1);
    // A hint or footer that the larger text wraps makes the bubble taller, away from
    // the spot it points at (up, for one that points below its top).
    const auto more = [](const TextBox& box, const std::string& s) {
        return (std::min(linesInBox(box, s), shapeOf(box).lines) - 1) * shapeOf(box).lineStep;
    };
    const int grown = more(*look.box, text) + more(textbox::HINT_FOOTER, footer);
    if (look.pointY >= look.top)
        look.top -= grown;
    else
        look.bottom += grown;
    Platform& p = platform();
    drawPointer(look);
    p.drawBox(look.left, look.top, look.right, look.bottom, BUBBLE_FILL_COLOUR, true);
    for (int i = 0; i < 3; ++i)
        p.drawBox(look.left + i, look.top + i, look.right - i, look.bottom - i, BUBBLE_INK, false);
    drawTextBox(*look.box, look.left + 16, look.top + 14, BUBBLE_TEXT, text);
    const int footerLines = std::min(linesInBox(textbox::HINT_FOOTER, footer), shapeOf(textbox::HINT_FOOTER).lines);
    drawTextBox(textbox::HINT_FOOTER, look.left + 16,
                look.bottom - 28 - (footerLines - 1) * shapeOf(textbox::HINT_FOOTER).lineStep, BUBBLE_SMALL_TEXT,
                footer);
}
