/*
 * Draws a battle's statistics sheet, its chart and any beaten records over a result page, and runs
 * the buttons that open the sheet and ask for the replay. show() copies the report and places the
 * buttons; after that each frame() takes a click, draws, and returns true when the replay was
 * asked for. The drawing methods read the report unchecked and rely on frame() having tested it
 * first. closeOnBack() is a separate call for the page to make, and it acts only while the sheet
 * is open.
 */
#include "scenes/ResultPanel.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>

#include "assets/ButtonIds.h"
#include "assets/FontHandler.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/PageImages.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "base/FindRow.h"
#include "battle/WaveTimetable.h"
#include "platform/Platform.h"

namespace {
constexpr int PANEL_X = 132, PANEL_Y = 70;  // the paper's top-left; it is 760 x 470
constexpr unsigned INK = rgb(58, 42, 72);
constexpr unsigned SOFT_INK = rgb(110, 96, 128);
constexpr unsigned MAGIC_COLOUR = rgb(79, 140, 230);
constexpr unsigned HUT_COLOUR = rgb(224, 92, 92);
constexpr unsigned RECORD_COLOUR = rgb(230, 120, 20);
constexpr unsigned WAVE_COLOUR = rgb(200, 70, 150);
constexpr unsigned BOSS_COLOUR = rgb(200, 150, 20);
// The allies' rows, then the chart clear below the sixth, its axis inside the paper.
constexpr int ALLY_ROW_STEP = 22, SUMMONS_RIGHT = 170, DAMAGE_RIGHT = 290;
constexpr int CHART_Y = PANEL_Y + 250, CHART_W = 680, CHART_H = 180;

int font(int size) { return FontHandler::getInstance().get(size); }
}  // namespace

namespace {
int summonsOf(const BattleReport& report) {
    int summons = 0;
    for (const AllyStats& ally : report.stats.allies) summons += ally.summons;
    return summons;
}
}  // namespace

// Counts 60 updates to a second and drops the rest, so 7530 updates are 125 seconds and give
// "2:05". A negative count gives "0:00", and minutes run on past an hour: 3600 seconds give
// "60:00".
std::string battleTime(int updates) {
    const int seconds = std::max(updates, 0) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The panel keeps its own copy of the report. Both layers are emptied first, so showing a second
// battle does not double the buttons or the paper.
void ResultPanel::show(const BattleReport& shown, const ResultSpots& spots) {
    report = std::make_unique<BattleReport>(shown);
    open = false;
    layer.clear();
    paper.clear();
    // The picture is placed by its centre: 380 and 235 are half of the paper's 760 x 470.
    paper.addFixedImage(PANEL_X + 380, PANEL_Y + 235, STATS_PANEL_IMAGE);
    if (report->hasReplay) layer.addButton(spots.watch.x, spots.watch.y, btn::WATCH_REPLAY);
    layer.addButton(spots.stats.x, spots.stats.y, btn::SHOW_STATS);
}

void ResultPanel::clear() {
    report.reset();
    open = false;
    layer.clear();
}

bool ResultPanel::frame() {
    if (!report) return false;
    const int clicked = layer.clickedButton();
    // The same button opens and closes the sheet. The drawing comes after, so the change shows in
    // this very frame.
    if (clicked == btn::SHOW_STATS) open = !open;
    if (clicked >= 0) SoundPlayer::getInstance().play(SoundId::UiClick);
    draw();
    return clicked == btn::WATCH_REPLAY;
}

// Returns true when it used the Back press. The press is then taken from both the action and the
// pad's focus, so that one press closes the sheet and does not also leave the page. With the sheet
// closed the press is left untouched for the caller.
bool ResultPanel::closeOnBack() {
    Input& input = Input::getInstance();
    if (!open || !input.pressed(Action::Back)) return false;
    input.takeAction(Action::Back);
    input.padFocus().takePress();
    open = false;
    SoundPlayer::getInstance().play(SoundId::UiClick);
    return true;
}

void ResultPanel::draw() const {
    // The sheet goes first, so the records and the buttons lie over it.
    if (open) drawStats();
    drawRecords();
    layer.draw();
}

void ResultPanel::drawStats() const {
    const BattleStats& s = report->stats;
    Platform& p = platform();
    paper.draw();
    const int x = PANEL_X + 36, y = PANEL_Y + 30;
    drawTextBox(textbox::RESULT_TITLE, x, y, INK, sentence(tr("BATTLE  %s"), battleTime(s.updates).c_str()));
    drawTextBox(textbox::RESULT_LINE, x, y + 50, INK, sentence(tr("enemies defeated  %d"), s.enemiesDefeated));
    // Magic is shown at a tenth of its counted value with the rest dropped: 1239 reads 123.
    drawTextBox(textbox::RESULT_LINE, x, y + 74, INK,
                sentence(tr("magic earned  %ld   spent  %ld"), s.magicEarned / 10, s.magicSpent / 10));
    drawTextBox(textbox::RESULT_LINE, x, y + 98, INK,
                sentence(tr("hut's lowest health  %d"), static_cast<int>(s.hutLowest)));
    drawTextBox(textbox::RESULT_LINE, x + 360, y + 50, SOFT_INK, tr("ally         summons    damage"));
    // Each ally by the name on its card, its numbers right-aligned in their columns.
    int row = 0;
    for (const AllyStats& ally : s.allies) {
        // An ally that was neither summoned nor did damage gets no line. row counts the lines
        // drawn rather than the allies passed, so no gap is left.
        if (ally.summons == 0 && ally.damage <= 0.0) continue;
        const Ally* shown = findRow(ALLIES, &Ally::type, ally.type);
        // Measured from the paper's top, the first line is at 104 and the sixth at 214. A seventh,
        // at 236, would leave only 14 pixels before the chart at 250.
        const int rowY = y + 74 + row * ALLY_ROW_STEP;
        p.drawString(x + 360, rowY, INK, font(fontsize::PX16), shown ? tr(shown->label) : "?");
        const auto rightAligned = [&](int right, int value) {
            const std::string text = std::to_string(value);
            // Text is drawn from its left end, so the measured width is taken off the column's
            // right edge.
            p.drawString(right - p.textWidth(font(fontsize::PX16), text), rowY, INK, font(fontsize::PX16), text);
        };
        rightAligned(x + 360 + SUMMONS_RIGHT, ally.summons);
        rightAligned(x + 360 + DAMAGE_RIGHT, static_cast<int>(ally.damage));
        ++row;
    }
    drawChart(x, CHART_Y, CHART_W, CHART_H);
}

namespace {
// A line of boxes `thick` pixels square from one point to the next.
void drawSegment(int x0, int y0, int x1, int y1, unsigned colour) {
    Platform& p = platform();
    // The longer of the two distances sets the steps, so neighbouring boxes are at most a pixel
    // apart and the line has no holes. From (0,0) to (10,4) there are 10 steps, and step 5 lands
    // on (5,2). The 1 avoids dividing by zero when both points are the same.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        p.drawBox(x - 1, y - 1, x + 2, y + 2, colour, true);
    }
}

// Seconds between the ticks of a battle this long: a round step, eight ticks at most.
int tickSeconds(int seconds) {
    // The division drops the rest, so 89 seconds still take a step of 10 (89 / 10 = 8), while 90
    // seconds give 9 and move on to 15.
    for (int step : {10, 15, 30, 60, 120, 300})
        if (seconds / step <= 8) return step;
    // Reached from 2700 seconds on, where even a step of 300 gives 9.
    return 600;
}
}  // namespace

// Magic (blue) and the hut's health (red) over the battle as lines, each to
// its own highest point, against a time axis in seconds; the script's big
// waves and the boss's coming as marks across the plot.
void ResultPanel::drawChart(int x, int y, int w, int h) const {
    const std::vector<StatsSample>& samples = report->stats.samples;
    Platform& p = platform();
    p.drawBox(x, y, x + w, y + h, rgb(250, 244, 230), true);
    p.drawBox(x, y, x + w, y + h, SOFT_INK, false);
    drawTextBox(textbox::RESULT_GRAPH_MAGIC, x + 6, y + 4, MAGIC_COLOUR, tr("magic"));
    drawTextBox(textbox::RESULT_GRAPH_HUT, x + 76, y + 4, HUT_COLOUR, tr("hut health"));
    drawTextBox(textbox::RESULT_GRAPH_KEY, x + w - 280, y + 4, WAVE_COLOUR, tr("big wave"));
    drawTextBox(textbox::RESULT_GRAPH_KEY, x + w - 140, y + 4, BOSS_COLOUR, tr("boss"));
    const int plotLeft = x + 2, plotWidth = w - 4, plotTop = y + 26, plotHeight = h - 30;
    // Takes in the last sample as well, so that no line runs past the right edge if that sample is
    // later than the battle's own count.
    const int span = std::max(report->stats.updates, samples.empty() ? 1 : samples.back().update);
    const auto along = [&](int update) {
        // Widened by 1LL because the plot's 676 pixels times the updates would overflow an int
        // after about 3.1 million updates. Halfway through a battle this gives 338 pixels from the
        // left.
        return plotLeft + static_cast<int>(1LL * plotWidth * update / std::max(span, 1));
    };
    // the time axis under the plot, a tick and its seconds at each round step
    const int seconds = span / STATS_SAMPLE_UPDATES, step = tickSeconds(seconds);
    for (int t = 0; t <= seconds; t += step) {
        // The axis takes one sample interval as one second, so STATS_SAMPLE_UPDATES has to agree
        // with the 60 updates a second in battleTime().
        const int tx = along(t * STATS_SAMPLE_UPDATES);
        p.drawBox(tx, y + h, tx + 1, y + h + 5, SOFT_INK, true);
        drawTextBox(textbox::RESULT_GRAPH_TIME, tx - 8, y + h + 6, SOFT_INK, sentence(tr("%d s"), t));
    }
    // the marks: each big wave of the stage's script and the boss, within the battle
    {
        const auto mark = [&](int update, unsigned colour) {
            // A mark at 0 or below, or later than the battle lasted, is left out.
            if (update <= 0 || update > span) return;
            const int mx = along(update);
            // Dashes of 4 pixels with gaps of 4. They are drawn before the lines, which therefore
            // stay on top.
            for (int my = plotTop; my < y + h - 2; my += 8) p.drawBox(mx, my, mx + 2, my + 4, colour, true);
        };
        for (int wave : report->stats.bigWaves) mark(wave, WAVE_COLOUR);
        mark(report->stats.boss, BOSS_COLOUR);
    }
    // The axis and the marks are already drawn by now, so a battle without samples still shows
    // them. A single sample draws no line, as the loop below joins pairs.
    if (samples.empty()) return;
    // Both tops start at 1, so a battle whose samples are all zero does not divide by zero.
    int topMagic = 1;
    double topHut = 1.0;
    for (const StatsSample& sample : samples) {
        topMagic = std::max(topMagic, sample.magic);
        topHut = std::max(topHut, sample.hutHp);
    }
    // Screen y grows downwards, so the height is taken off the plot's bottom. In a plot 150 high
    // with a top of 200, magic of 50 stands 50 * 150 / 200 = 37 pixels up.
    const auto magicY = [&](const StatsSample& s) { return plotTop + plotHeight - s.magic * plotHeight / topMagic; };
    const auto hutY = [&](const StatsSample& s) {
        return plotTop + plotHeight - static_cast<int>(s.hutHp * plotHeight / topHut);
    };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const StatsSample &a = samples[i - 1], &b = samples[i];
        drawSegment(along(a.update), magicY(a), along(b.update), magicY(b), MAGIC_COLOUR);
        drawSegment(along(a.update), hutY(a), along(b.update), hutY(b), HUT_COLOUR);
    }
}

// A beaten record is announced at the top of the page, with what stood before.
void ResultPanel::drawRecords() const {
    const RecordsBeaten& beaten = report->beaten;
    if (!beaten.any()) return;
    int y = 12;
    if (beaten.fastestWin) {
        // A time of 0 before means there was no win to compare with, so the line announces a first
        // win instead.
        if (beaten.before.fastestWin > 0)
            drawTextBox(textbox::RECORD_LINE, 300, y, RECORD_COLOUR,
                        sentence(tr("NEW RECORD: fastest win %s (was %s)"), battleTime(report->stats.updates).c_str(),
                                 battleTime(beaten.before.fastestWin).c_str()));
        else
            drawTextBox(textbox::RECORD_LINE, 300, y, RECORD_COLOUR,
                        sentence(tr("NEW RECORD: first win %s"), battleTime(report->stats.updates).c_str()));
        // Moves down only when the line above was drawn, so a summons record alone takes the top
        // place.
        y += 30;
    }
    // A first win has no earlier summons count to name, so this line is left out then.
    if (beaten.fewestSummons && beaten.before.fastestWin > 0)
        drawTextBox(
            textbox::RECORD_LINE, 300, y, RECORD_COLOUR,
            sentence(tr("NEW RECORD: fewest summons %d (was %d)"), summonsOf(*report), beaten.before.fewestSummons));
}
