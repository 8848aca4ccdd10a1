/*
 * Shows the replay folder a page at a time and lets the player choose, keep or delete a replay.
 * open() reads the shelf and lays out the buttons, then each frame() handles a click before it
 * draws. Buttons and row texts are laid out separately from the same page, shelf and askingDelete,
 * so buildPage() must run whenever the page, the question or the shelf's length changes. A chosen
 * row's path waits in chosen until takeChosen() collects it.
 */
#include "scenes/ReplaysScene.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "assets/ButtonIds.h"
#include "assets/TextBoxes.h"
#include "scenes/MenuTables.h"
#include "text/Text.h"
#include "assets/PageImages.h"
#include "base/SoundPlayer.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "scenes/ResultPanel.h"

namespace {
constexpr int ROW_X = 120, ROW_Y = 110, ROW_STEP = 50;
constexpr int KEEP_X = 760, DELETE_X = 940;
constexpr int QUESTION_Y = 300;
constexpr unsigned INK = rgb(58, 42, 72);
constexpr unsigned KEPT_COLOUR = rgb(230, 120, 20);
// The number comes from a replay file, so one outside the table's four rows shows "?" instead of
// reading past them.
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
    // Reset before buildPage(), or a question left open on the last visit would be laid out again
    // and point into the new shelf.
    askingDelete = -1;
    done = false;
    buildPage();
}

std::string ReplaysScene::takeChosen() { return std::exchange(chosen, {}); }

void ReplaysScene::buildPage() {
    layer.clear();
    layer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, REPLAYS_PAGE_IMAGE);
    if (askingDelete >= 0) {  // the question alone, no on the pad's Back
        layer.addButton(SCREEN_WIDTH / 2 - 220, QUESTION_Y + 90, btn::CONFIRM_YES);
        layer.addButton(SCREEN_WIDTH / 2 + 20, QUESTION_Y + 90, btn::CONFIRM_NO);
        return;
    }
    // Button ids count rows on the page, while the shelf is indexed as a whole. With ten rows,
    // REPLAY_ROW + 2 on page 1 is shelf entry 10 + 2 = 12.
    const std::size_t first = static_cast<std::size_t>(page) * btn::REPLAY_ROWS;
    // Only the page shown is read: the folder may hold thousands of files.
    for (int row = 0; row < btn::REPLAY_ROWS && first + row < shelf.size(); ++row) {
        // draw() relies on this for the same rows, since it reads each entry's readable flag and
        // replay without loading anything.
        loadShelfEntry(shelf[first + row]);
        layer.addButton(ROW_X, ROW_Y + row * ROW_STEP, btn::REPLAY_ROW + row);
        layer.addButton(KEEP_X, ROW_Y + row * ROW_STEP, btn::REPLAY_KEEP + row);
        layer.addButton(DELETE_X, ROW_Y + row * ROW_STEP, btn::REPLAY_DELETE + row);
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
    // Neither step needs a bounds check: buildPage() offers the previous button only above page 0
    // and the next button only when a row lies beyond this page.
    if (clicked == btn::REPLAYS_PREVIOUS) --page;
    if (clicked == btn::REPLAYS_NEXT) ++page;
    if (clicked == btn::REPLAYS_PREVIOUS || clicked == btn::REPLAYS_NEXT) buildPage();
    if (clicked >= btn::REPLAY_ROW && clicked < btn::REPLAY_ROW + btn::REPLAY_ROWS)
        chosen = shelf[first + (clicked - btn::REPLAY_ROW)].path;
    if (clicked >= btn::REPLAY_KEEP && clicked < btn::REPLAY_KEEP + btn::REPLAY_ROWS)
        toggleKeep(first + (clicked - btn::REPLAY_KEEP));
    if (clicked >= btn::REPLAY_DELETE && clicked < btn::REPLAY_DELETE + btn::REPLAY_ROWS) {
        // Holds the index in the whole shelf, not the row, so that deleteAsked() and draw() can
        // use it without the page.
        askingDelete = static_cast<int>(first) + (clicked - btn::REPLAY_DELETE);
        buildPage();
    }
    // Must come before askingDelete is set back to -1 below, since deleteAsked() reads it to know
    // which entry to remove. The page is rebuilt after either answer, even when the delete failed.
    if (clicked == btn::CONFIRM_YES) deleteAsked();
    if (clicked == btn::CONFIRM_YES || clicked == btn::CONFIRM_NO) {
        askingDelete = -1;
        buildPage();
    }
}

// The file goes from the folder and its row from the page; a file that will
// not go stays, with the reason said.
void ReplaysScene::deleteAsked() {
    if (askingDelete < 0 || static_cast<std::size_t>(askingDelete) >= shelf.size()) return;
    std::error_code ec;
    // With an error code this does not throw. A file that is already gone is not an error to
    // remove(), so its row still leaves the shelf.
    std::filesystem::remove(shelf[static_cast<std::size_t>(askingDelete)].path, ec);
    if (ec) {
        problem = ec.message();
        return;
    }
    shelf.erase(shelf.begin() + askingDelete);
    // Rounds up to whole pages, and an empty shelf still counts as one. With ten rows, deleting
    // the last of 21 replays leaves (20 + 9) / 10 = 2 pages, so page 2 falls back to page 1.
    const int pages = std::max(1, static_cast<int>((shelf.size() + btn::REPLAY_ROWS - 1) / btn::REPLAY_ROWS));
    page = std::min(page, pages - 1);
}

// Keeping a replay gives back a new path, which must be stored because watching, deleting and the
// next toggle all go by entry.path. An empty path means failure, and the entry then stays as it
// was. No rebuild is needed, since the buttons do not depend on the mark and draw() reads it
// afresh.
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
    // The layer holds the page's picture, so it goes first and the texts lie over it.
    layer.draw();
    if (askingDelete >= 0) {
        const ShelfEntry& entry = shelf[static_cast<std::size_t>(askingDelete)];
        drawTextBox(textbox::REPLAYS_TITLE, ROW_X, QUESTION_Y, INK, tr("Delete this replay?"));
        drawTextBox(textbox::REPLAY_ROW, ROW_X, QUESTION_Y + 44, INK, replayDate(entry.fileName));
        return;
    }
    drawTextBox(textbox::REPLAYS_TITLE, ROW_X, 40, INK, sentence(tr("REPLAYS  (%d)"), static_cast<int>(shelf.size())));
    if (shelf.empty()) drawTextBox(textbox::REPLAYS_EMPTY, ROW_X, ROW_Y + 10, INK, tr("No battle recorded yet."));
    const std::size_t first = static_cast<std::size_t>(page) * btn::REPLAY_ROWS;
    for (int row = 0; row < btn::REPLAY_ROWS && first + row < shelf.size(); ++row) {
        const ShelfEntry& entry = shelf[first + row];
        const int y = ROW_Y + row * ROW_STEP + 12;
        if (entry.readable) {
            const Replay& r = entry.replay;
            const std::string time = battleTime(r.result.updates), date = replayDate(entry.fileName);
            drawTextBox(
                textbox::REPLAY_ROW, ROW_X + 50, y, INK,
                r.setup.endless()
                    ? sentence(tr("ENDLESS  %-8s %-10s %6s   %s"), difficultyName(r.setup.difficulty),
                               endName(r.result.end), time.c_str(), date.c_str())
                    : sentence(tr("STAGE %d  %-8s %-10s %6s   %s"), r.setup.stage, difficultyName(r.setup.difficulty),
                               endName(r.result.end), time.c_str(), date.c_str()));
        } else {
            drawTextBox(textbox::REPLAY_ROW, ROW_X + 50, y, rgb(190, 40, 40),
                        sentence(tr("damaged file  %s"), replayDate(entry.fileName).c_str()));
        }
        // Outside the readable test, so a damaged file that is kept shows its mark too.
        if (entry.kept) drawTextBox(textbox::REPLAY_KEPT, KEEP_X + 104, y, KEPT_COLOUR, tr("KEPT"));
    }
    if (!problem.empty()) drawTextBox(textbox::REPLAY_PROBLEM, ROW_X, 690, rgb(190, 40, 40), problem);
}
