#include "scenes/ReplaysScene.h"

#include "scenes/MenuTables.h"

#include <utility>

#include "assets/ButtonIds.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/PageImages.h"
#include "base/SoundPlayer.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "scenes/ResultPanel.h"

namespace {
constexpr int ROW_X = 120, ROW_Y = 110, ROW_STEP = 50;
constexpr int KEEP_X = 760;
constexpr unsigned INK = rgb(58, 42, 72);
constexpr unsigned KEPT_COLOUR = rgb(230, 120, 20);
const char* difficultyName(int d) { return d >= 0 && d < 4 ? tr(DIFFICULTY_ROWS[d].name) : "?"; }
const char* endName(ReplayEnd end) {
    return end == ReplayEnd::WON ? tr("WON") : end == ReplayEnd::LOST ? tr("LOST") : tr("unfinished");
}
}  // namespace

void ReplaysScene::open(const std::string& replayFolder) {
    folder = replayFolder;
    shelf = readShelf(folder);
    page = 0;
    chosen.clear();
    problem.clear();
    done = false;
    buildPage();
}

std::string ReplaysScene::takeChosen() { return std::exchange(chosen, {}); }

void ReplaysScene::buildPage() {
    layer.clear();
    layer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, REPLAYS_PAGE_IMAGE);
    const std::size_t first = static_cast<std::size_t>(page) * btn::REPLAY_ROWS;
    // Only the page shown is read: the folder may hold thousands of files.
    for (int row = 0; row < btn::REPLAY_ROWS && first + row < shelf.size(); ++row) {
        loadShelfEntry(shelf[first + row]);
        layer.addButton(ROW_X, ROW_Y + row * ROW_STEP, btn::REPLAY_ROW + row);
        layer.addButton(KEEP_X, ROW_Y + row * ROW_STEP, btn::REPLAY_KEEP + row);
    }
    if (page > 0) layer.addButton(ROW_X, 620, btn::REPLAYS_PREVIOUS);
    if (first + btn::REPLAY_ROWS < shelf.size()) layer.addButton(ROW_X + 80, 620, btn::REPLAYS_NEXT);
    layer.addButton(900, 610, btn::BACK);
}

void ReplaysScene::frame() {
    handleClick(layer.clickedButton());
    draw();
}

void ReplaysScene::handleClick(int clicked) {
    if (clicked < 0) return;
    SoundPlayer::getInstance().play(SoundId::UiClick);
    const std::size_t first = static_cast<std::size_t>(page) * btn::REPLAY_ROWS;
    if (clicked == btn::BACK) done = true;
    if (clicked == btn::REPLAYS_PREVIOUS) --page;
    if (clicked == btn::REPLAYS_NEXT) ++page;
    if (clicked == btn::REPLAYS_PREVIOUS || clicked == btn::REPLAYS_NEXT) buildPage();
    if (clicked >= btn::REPLAY_ROW && clicked < btn::REPLAY_ROW + btn::REPLAY_ROWS)
        chosen = shelf[first + (clicked - btn::REPLAY_ROW)].path;
    if (clicked >= btn::REPLAY_KEEP && clicked < btn::REPLAY_KEEP + btn::REPLAY_ROWS)
        toggleKeep(first + (clicked - btn::REPLAY_KEEP));
}

void ReplaysScene::toggleKeep(std::size_t index) {
    ShelfEntry& entry = shelf[index];
    std::string error;
    const std::string moved = setReplayKept(entry.path, !entry.kept, error);
    if (moved.empty()) {
        problem = error;
        return;
    }
    entry.path = moved;
    entry.kept = !entry.kept;
}

void ReplaysScene::draw() const {
    layer.draw();
    drawTextBox(textbox::REPLAYS_TITLE, ROW_X, 40, INK, sentence(tr("REPLAYS  (%d)"), static_cast<int>(shelf.size())));
    if (shelf.empty()) drawTextBox(textbox::REPLAYS_EMPTY, ROW_X, ROW_Y + 10, INK, tr("No battle recorded yet."));
    const std::size_t first = static_cast<std::size_t>(page) * btn::REPLAY_ROWS;
    for (int row = 0; row < btn::REPLAY_ROWS && first + row < shelf.size(); ++row) {
        const ShelfEntry& entry = shelf[first + row];
        const int y = ROW_Y + row * ROW_STEP + 12;
        if (entry.readable) {
            const Replay& r = entry.replay;
            drawTextBox(textbox::REPLAY_ROW, ROW_X + 50, y, INK,
                        sentence(tr("STAGE %d  %-8s %-10s %6s   %s"), r.setup.stage, difficultyName(r.setup.difficulty),
                                 endName(r.result.end), battleTime(r.result.updates).c_str(),
                                 replayDate(entry.fileName).c_str()));
        } else {
            drawTextBox(textbox::REPLAY_ROW, ROW_X + 50, y, rgb(190, 40, 40),
                        sentence(tr("damaged file  %s"), replayDate(entry.fileName).c_str()));
        }
        if (entry.kept) drawTextBox(textbox::REPLAY_KEPT, KEEP_X + 104, y, KEPT_COLOUR, tr("KEPT"));
    }
    if (!problem.empty()) drawTextBox(textbox::REPLAY_PROBLEM, ROW_X, 690, rgb(190, 40, 40), problem);
}
