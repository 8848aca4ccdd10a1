/*
 * Shows the achievements one page at a time, read from the book that open() is given. buildPage()
 * fills the layer with the background, the badges and the buttons of the current page, and draw()
 * writes the words over it, so badges are picked once per build but words on every frame. frame()
 * reads the click, moves the page, rebuilds the layer if a turner was used, and then draws. Both
 * loops walk the same places and cells, which keeps a badge beside its own words.
 */
#include "scenes/AchievementsScene.h"

#include "assets/ButtonIds.h"
#include "assets/PageImages.h"
#include "assets/TextBoxes.h"
#include "base/SoundPlayer.h"
#include "platform/Screen.h"
#include "scenes/AchievementGrid.h"
#include "text/Text.h"

namespace {
using namespace achievement_grid;
constexpr unsigned INK = rgb(74, 50, 30);
constexpr unsigned WON_COLOUR = rgb(176, 112, 0);
constexpr unsigned TO_DO_COLOUR = rgb(120, 110, 100);
constexpr int TITLE_X = 40, TITLE_Y = 36;
constexpr int TURNERS_Y = TRAY_Y + TRAY_H + 12;
constexpr int BACK_X = 890, BACK_Y = TRAY_Y + TRAY_H + 8;
constexpr int NAME_DY = 38, LINE_DY = 72;  // from the cell's top
static_assert(textbox::ACHIEVEMENT_NAME.width <= TEXT_W && textbox::ACHIEVEMENT_LINE.width <= TEXT_W,
              "a cell's words stay in the cell");
}  // namespace

void AchievementsScene::open(const AchievementBook& shown) {
    // Only the address is kept, so the book has to outlive its showing here.
    book = &shown;
    page = 0;
    done = false;
    buildPage();
}

void AchievementsScene::buildPage() {
    layer.clear();
    layer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, ACHIEVEMENTS_PAGE_IMAGE);
    // Stops at the table's end on a short last page: if firstOnPage gives 8 and there are 11
    // achievements, only places 0 to 2 are filled.
    for (int place = 0; place < PER_PAGE && firstOnPage(page) + place < ACHIEVEMENT_COUNT; ++place) {
        const Achievement& row = ACHIEVEMENTS[firstOnPage(page) + place];
        const Cell cell = cellAt(place);
        const bool won = book && book->dateOf(row);
        layer.addFixedImage(cell.x + PAD + ACHIEVEMENT_BADGE_SIZE / 2.0, cell.y + CELL_H / 2.0,
                            won ? row.badge : row.badgeLocked);
    }
    if (page > 0) layer.addButton(TRAY_X + 16, TURNERS_Y, btn::ACHIEVEMENTS_PREVIOUS);
    if (page + 1 < PAGES) layer.addButton(TRAY_X + 16 + 64 + 132, TURNERS_Y, btn::ACHIEVEMENTS_NEXT);
    layer.addButton(BACK_X, BACK_Y, btn::BACK);
}

void AchievementsScene::frame() {
    const int clicked = layer.clickedButton();
    if (clicked >= 0) SoundPlayer::getInstance().play(SoundId::UiClick);
    if (clicked == btn::BACK) done = true;
    // The range is tested here as well as when the turners are added, so page stays within 0 to
    // PAGES - 1.
    if (clicked == btn::ACHIEVEMENTS_PREVIOUS && page > 0) --page;
    if (clicked == btn::ACHIEVEMENTS_NEXT && page + 1 < PAGES) ++page;
    if (clicked == btn::ACHIEVEMENTS_PREVIOUS || clicked == btn::ACHIEVEMENTS_NEXT) buildPage();
    draw();
}

void AchievementsScene::draw() const {
    layer.draw();
    int won = 0;
    // Counts over the whole table, not just the page shown; without a book nothing counts as won.
    for (const Achievement& row : ACHIEVEMENTS) won += book && book->dateOf(row) ? 1 : 0;
    drawTextBox(textbox::ACHIEVEMENTS_TITLE, TITLE_X, TITLE_Y, INK,
                sentence(tr("ACHIEVEMENTS  %d / %d"), won, ACHIEVEMENT_COUNT));
    // The number starts at TRAY_X + 100, between the turners at TRAY_X + 16 and TRAY_X + 212, so a
    // change to one offset concerns all three.
    if (PAGES > 1)
        drawTextBox(textbox::ACHIEVEMENTS_PAGE, TRAY_X + 16 + 64 + 20, TURNERS_Y + 12, INK,
                    sentence("%d / %d", page + 1, PAGES));
    for (int place = 0; place < PER_PAGE && firstOnPage(page) + place < ACHIEVEMENT_COUNT; ++place) {
        const Achievement& row = ACHIEVEMENTS[firstOnPage(page) + place];
        const Cell cell = cellAt(place);
        const DailyDate* date = book ? book->dateOf(row) : nullptr;
        drawTextBox(textbox::ACHIEVEMENT_NAME, cell.x + TEXT_X, cell.y + NAME_DY, date ? INK : TO_DO_COLOUR,
                    tr(row.name));
        if (date)
            drawTextBox(textbox::ACHIEVEMENT_LINE, cell.x + TEXT_X, cell.y + LINE_DY, WON_COLOUR,
                        sentence(tr("Won on %s"), formatWonDate(*date).c_str()));
        else
            drawTextBox(textbox::ACHIEVEMENT_LINE, cell.x + TEXT_X, cell.y + LINE_DY, TO_DO_COLOUR, tr(row.howTo));
    }
}
