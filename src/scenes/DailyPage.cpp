/*
 * Lays out the page of the day's battle. The battle is worked out again from the date at each
 * draw, while what the player has made of it comes ready in the facts. The text runs down two
 * places, first the tray and then the card, with a y that moves on by the lines each text took, so
 * a text that wraps pushes the next one down.
 */
#include "scenes/DailyPage.h"

#include <algorithm>
#include <vector>

#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "assets/Layer.h"
#include "assets/StagePreviewLayout.h"
#include "assets/StageTable.h"
#include "assets/TextBoxes.h"
#include "assets/TextureHandler.h"
#include "platform/Platform.h"
#include "scenes/MenuTables.h"
#include "text/Text.h"

namespace {
constexpr int TRAY_TEXT_X = 44, TRAY_TEXT_Y = 200, TRAY_GAP = 10;
constexpr int LEVEL_COLUMNS = 2, LEVEL_COLUMN_STEP = 172;
constexpr unsigned INK = rgb(34, 34, 34);
constexpr unsigned TITLE_COLOUR = rgb(70, 110, 170);
constexpr unsigned BEST_COLOUR = rgb(214, 146, 0);
constexpr unsigned NOTE_COLOUR = rgb(60, 70, 110);

// Updates count 60 to a second and the part of a second left over is dropped: 9060 updates are 151
// seconds, shown as 2:31. Minutes do not turn into hours.
std::string battleTime(int updates) {
    const int seconds = updates / 60;
    return sentence("%d:%02d", seconds / 60, seconds % 60);
}

// Two to a row down to the buttons, all a size smaller when a name is too long for
// its column or the rows too many for the room (the larger text, more allies).
void drawDayLevels(const BattleSetup& setup, int top) {
    std::vector<std::string> levels;
    bool fit = true;
    for (int i = 0; i < ALLY_COUNT; ++i) {
        levels.push_back(sentence(tr("%s Lv %d"), tr(ALLIES[i].label), setup.levels[i]));
        // One label that wraps turns the whole list to the smaller box, so the levels stay in one
        // size.
        fit = fit && linesInBox(textbox::DAILY_LEVEL, levels.back()) == 1;
    }
    // Rounded up, so an odd last ally still gets a row: 5 allies in 2 columns make (5 + 1) / 2 = 3
    // rows.
    const int rows = (ALLY_COUNT + LEVEL_COLUMNS - 1) / LEVEL_COLUMNS;
    // The last row must end TRAY_GAP above PLAY, at 606 - 10 = 596 or higher up.
    fit = fit && top + rows * shapeOf(textbox::DAILY_LEVEL).lineStep <= DAILY_PLAY_Y - TRAY_GAP;
    const TextBox& box = fit ? textbox::DAILY_LEVEL : textbox::DAILY_LEVEL_SMALL;
    for (int i = 0; i < ALLY_COUNT; ++i)
        drawTextBox(box, TRAY_TEXT_X + LEVEL_COLUMN_STEP * (i % LEVEL_COLUMNS),
                    top + shapeOf(box).lineStep * (i / LEVEL_COLUMNS), INK, levels[static_cast<std::size_t>(i)]);
}
}  // namespace

void addDailyButtons(Layer& layer) {
    layer.addButton(DAILY_BUTTON_X, DAILY_PLAY_Y, btn::DAILY_PLAY);
    layer.addButton(DAILY_BUTTON_X, DAILY_EXPORT_Y, btn::DAILY_EXPORT);
}

std::string dailyBestText(const std::optional<DailyBest>& best) {
    if (!best) return tr("Not played yet today. Your best result of the day is kept.");
    // The wave is asked first: an endless battle is told by how far it got, whatever won says.
    if (best->wave > 0)
        return sentence(tr("Your best today: wave %d after %s"), best->wave, battleTime(best->updates).c_str());
    if (best->won)
        return sentence(tr("Your best today: won in %s, the hut at %d%%"), battleTime(best->updates).c_str(),
                        best->hutPercent);
    return sentence(tr("Your best today: lost after %s"), battleTime(best->updates).c_str());
}

void drawDailyPage(const DailyPageFacts& facts) {
    const BattleSetup setup = dailyBattle(facts.today);
    const Stage& stage = stageRow(setup.stage);
    // Down the tray, each text under the lines the one before took.
    int y = TRAY_TEXT_Y;
    const auto tray = [&y](const TextBox& box, unsigned colour, const std::string& text) {
        const BoxShape shape = shapeOf(box);
        // A text too long for its box counts as the box's own lines at most, which bounds how far
        // it moves the rest down.
        const int lines = std::min(drawTextBox(box, TRAY_TEXT_X, y, colour, text), shape.lines);
        y += lines * shape.lineStep + TRAY_GAP;
    };
    tray(textbox::DAILY_LINE, TITLE_COLOUR, sentence(tr("Today, %s (UTC)"), formatDailyDate(facts.today).c_str()));
    tray(textbox::DAILY_STAGE, INK,
         setup.endless() ? sentence(tr("Endless on %s"), tr(stage.name))
                         : sentence(tr("Stage %d: %s"), setup.stage, tr(stage.name)));
    tray(textbox::DAILY_HINT, INK, tr(DIFFICULTY_ROWS[setup.difficulty].hint));
    tray(textbox::DAILY_LINE, TITLE_COLOUR, tr("Friends' levels today:"));
    drawDayLevels(setup, y);

    platform().drawImageRotated(PREVIEW_CENTRE_X, PREVIEW_CENTRE_Y, PREVIEW_SCALE, 0.0,
                                TextureHandler::getInstance().preview(stage.background), true);
    // Each text starts under the lines the one before took.
    const BoxShape card = shapeOf(textbox::DAILY_CARD);
    // The same y starts again for the card. The tray lambda holds it by reference, so a tray text
    // drawn after this point would land at the card's height.
    y = STORY_TEXT_Y;
    const auto line = [&](const TextBox& box, unsigned colour, const std::string& text) {
        y += std::min(drawTextBox(box, STORY_TEXT_X, y, colour, text), card.lines) * card.lineStep;
    };
    line(textbox::DAILY_CARD, facts.best ? BEST_COLOUR : INK, dailyBestText(facts.best));
    line(textbox::DAILY_CARD, INK,
         sentence(trn("%d day played in a row", "%d days played in a row", facts.streak), facts.streak));
    if (!facts.note.empty()) drawTextBox(textbox::DAILY_NOTE, STORY_TEXT_X, y, NOTE_COLOUR, facts.note);
}
