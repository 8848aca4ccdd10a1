#include "scenes/ResultPanel.h"

#include <algorithm>
#include <cstdio>

#include "assets/ButtonIds.h"
#include "assets/FontHandler.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/PageImages.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "battle/CharacterTypes.h"
#include "platform/Platform.h"

namespace {
constexpr int PANEL_X = 132, PANEL_Y = 70;  // the paper's top-left; it is 760 x 470
constexpr unsigned INK = rgb(58, 42, 72);
constexpr unsigned SOFT_INK = rgb(110, 96, 128);
constexpr unsigned MAGIC_COLOUR = rgb(79, 140, 230);
constexpr unsigned HUT_COLOUR = rgb(224, 92, 92);
constexpr unsigned RECORD_COLOUR = rgb(230, 120, 20);

int font(int size) { return FontHandler::getInstance().get(size); }
}  // namespace

namespace {
int summonsOf(const BattleReport& report) {
    int summons = 0;
    for (const AllyStats& ally : report.stats.allies) summons += ally.summons;
    return summons;
}
}  // namespace

std::string battleTime(int updates) {
    const int seconds = std::max(updates, 0) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ResultPanel::show(const BattleReport& shown, const ResultSpots& spots) {
    report = std::make_unique<BattleReport>(shown);
    open = false;
    layer.clear();
    paper.clear();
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
    if (clicked == btn::SHOW_STATS) open = !open;
    if (clicked >= 0) SoundPlayer::getInstance().play(SoundId::UiClick);
    draw();
    return clicked == btn::WATCH_REPLAY;
}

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
    drawTextBox(textbox::RESULT_LINE, x, y + 74, INK,
                sentence(tr("magic earned  %ld   spent  %ld"), s.magicEarned / 10, s.magicSpent / 10));
    drawTextBox(textbox::RESULT_LINE, x, y + 98, INK,
                sentence(tr("hut's lowest health  %d"), static_cast<int>(s.hutLowest)));
    drawTextBox(textbox::RESULT_LINE, x + 360, y + 50, SOFT_INK, tr("ally         summons    damage"));
    int row = 0;
    for (const AllyStats& ally : s.allies) {
        if (ally.summons == 0 && ally.damage <= 0.0) continue;
        const Ally* named = allyOfType(ally.type);  // by its name in the language, not its code name
        p.drawString(x + 360, y + 74 + row * 22, INK, font(fontsize::PX16),
                     sentence("%-12s %5d %10d", named ? tr(named->label) : "?", ally.summons, static_cast<int>(ally.damage)));
        ++row;
    }
    drawChart(x, PANEL_Y + 230, 680, 200);
}

// Magic (blue) and the hut's health (red) over the battle, each to its own
// highest point, one column per second.
void ResultPanel::drawChart(int x, int y, int w, int h) const {
    const std::vector<StatsSample>& samples = report->stats.samples;
    Platform& p = platform();
    p.drawBox(x, y, x + w, y + h, rgb(250, 244, 230), true);
    p.drawBox(x, y, x + w, y + h, SOFT_INK, false);
    drawTextBox(textbox::RESULT_GRAPH_MAGIC, x + 6, y + 4, MAGIC_COLOUR, tr("magic"));
    drawTextBox(textbox::RESULT_GRAPH_HUT, x + 76, y + 4, HUT_COLOUR, tr("hut health"));
    if (samples.empty()) return;
    int topMagic = 1;
    double topHut = 1.0;
    for (const StatsSample& sample : samples) {
        topMagic = std::max(topMagic, sample.magic);
        topHut = std::max(topHut, sample.hutHp);
    }
    const int n = static_cast<int>(samples.size());
    const int plotTop = y + 26, plotHeight = h - 30;
    for (int i = 0; i < n; ++i) {
        const int x0 = x + 2 + i * (w - 4) / n;
        const int x1 = std::max(x0 + 1, x + 2 + (i + 1) * (w - 4) / n);
        const int magicY = plotTop + plotHeight - samples[i].magic * plotHeight / topMagic;
        const int hutY = plotTop + plotHeight - static_cast<int>(samples[i].hutHp * plotHeight / topHut);
        p.drawBox(x0, magicY - 2, x1, magicY + 2, MAGIC_COLOUR, true);
        p.drawBox(x0, hutY - 2, x1, hutY + 2, HUT_COLOUR, true);
    }
}

// A beaten record is announced at the top of the page, with what stood before.
void ResultPanel::drawRecords() const {
    const RecordsBeaten& beaten = report->beaten;
    if (!beaten.any()) return;
    int y = 12;
    if (beaten.fastestWin) {
        if (beaten.before.fastestWin > 0)
            drawTextBox(textbox::RECORD_LINE, 300, y, RECORD_COLOUR,
                        sentence(tr("NEW RECORD: fastest win %s (was %s)"), battleTime(report->stats.updates).c_str(),
                                 battleTime(beaten.before.fastestWin).c_str()));
        else
            drawTextBox(textbox::RECORD_LINE, 300, y, RECORD_COLOUR,
                        sentence(tr("NEW RECORD: first win %s"), battleTime(report->stats.updates).c_str()));
        y += 30;
    }
    if (beaten.fewestSummons && beaten.before.fastestWin > 0)
        drawTextBox(
            textbox::RECORD_LINE, 300, y, RECORD_COLOUR,
            sentence(tr("NEW RECORD: fewest summons %d (was %d)"), summonsOf(*report), beaten.before.fewestSummons));
}
