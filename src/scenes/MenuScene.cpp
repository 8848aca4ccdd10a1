/*
 * Runs the menu's three pages, the title, the stage select and the candy page, on one layer of
 * pictures and buttons that buildPage empties and fills again. Each frame handles the click first,
 * then hover and effects, and draws the page that results. A choice is not acted on here: it is
 * left in a field such as chosenStage or dailyExportAsked for the caller to take. The stage select
 * has pages of its own, listed in pages with stagePage as the one shown, and their kind decides
 * the buttons, marks and notes.
 */
#include "scenes/MenuScene.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Easing.h"
#include "base/FindRow.h"
#include "assets/PageImages.h"
#include "assets/PictureWords.h"
#include "assets/TextureTable.h"
#include "base/Input.h"
#include "base/PadActions.h"
#include "base/SoundPlayer.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "assets/FontHandler.h"
#include "assets/StagePreviewLayout.h"
#include "assets/StageTable.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"
#include "battlescreen/EffectDrawing.h"
#include "replay/PersonalRecords.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "scenes/CandyRows.h"
#include "scenes/EndlessChoice.h"
#include "scenes/ChapterEndings.h"
#include "scenes/MenuTables.h"

namespace {

// Both the length of the preview's slide and the cap of the hover counter, so the counter stops
// just where the slide ends.
constexpr int HOVER_FRAMES_MAX = 60;

constexpr unsigned BLACK = rgb(0, 0, 0);
constexpr unsigned WHITE = rgb(255, 255, 255);
// The captions in the pictures' own colours.
constexpr unsigned PROMPT_COLOUR = rgb(0x8f, 0xb3, 0xdd);
constexpr unsigned CANDY_CAPTION_COLOUR = rgb(0xa8, 0x58, 0x7a);

int font(int index) { return FontHandler::getInstance().get(index); }
int texture(int id) { return TextureHandler::getInstance().get(id); }
void play(SoundId id) { SoundPlayer::getInstance().play(id); }
}  // namespace

MenuScene::MenuScene(SaveData& save, std::string playerStages)
    : save(save), playerStagesFolder(std::move(playerStages)) {
    rearm();
}

// Back to the title with nothing chosen. The stage select's page is kept, so it opens again where
// the player left it, as far as that page still exists.
void MenuScene::rearm() {
    menuEffects.clear();
    buildPage(PAGE_TITLE);
    chosenStage = 0;
    hoverFrames = 0;
    lastHovered = -1;
}

std::optional<ScreenSpot> MenuScene::speakerSpot() const {
    if (menuPage == PAGE_TITLE) return ScreenSpot{SPEAKER_TITLE_X, SPEAKER_TITLE_Y};
    if (menuPage == PAGE_STAGES) return ScreenSpot{SPEAKER_STAGES_X, SPEAKER_STAGES_Y};
    return std::nullopt;
}

// Reading the choice also clears it, so one click starts one battle. 0 stands for no choice; the
// daily battle and a player's own stage come through the same number as DAILY_CHOSEN and
// PLAYER_STAGE_CHOSEN.
int MenuScene::takeChosenStage() {
    const int stage = chosenStage;
    chosenStage = 0;
    return stage;
}

void MenuScene::showDaily(const DailyDate& today, std::optional<DailyBest> best, int streak) {
    // The note belongs to the day it was made on, so it goes when the date changes. The comparison
    // has to come before the new date is stored.
    if (!(today == daily.today)) daily.note.clear();
    daily.today = today;
    daily.best = best;
    daily.streak = streak;
}

// Gives true once for a click on EXPORT, then false until the next one.
bool MenuScene::takeDailyExport() { return std::exchange(dailyExportAsked, false); }

void MenuScene::buildPage(int page) {
    Input::getInstance().pageChanged();
    menuLayer.clear();
    // The player's stages are read afresh as the stage select opens, so a file
    // just saved shows on coming back to it.
    if (page == PAGE_STAGES && menuPage != PAGE_STAGES) {
        // Reading the shelf afresh replaces the old one, so pointers got from playerStageOn are
        // not to be kept across this. Turning pages within the stage select goes through
        // showStagePage and does not read the folder.
        shelf = readPlayerStages(playerStagesFolder);
        for (const std::string& error : shelf.errors) std::fprintf(stderr, "quenmire: your stage %s\n", error.c_str());
        pages = stagePages(static_cast<int>(shelf.stages.size()), true);
        // Files may have gone since the last visit, leaving fewer pages: with 5 pages left, a
        // stagePage of 6 becomes 4, the last one.
        stagePage = std::min(stagePage, static_cast<int>(pages.size()) - 1);
    }
    // Set only now, since the test above needs the page being left to tell an arrival at the stage
    // select from a rebuild of it.
    menuPage = page;
    daily.note.clear();
    if (page == PAGE_TITLE) {
        menuLayer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, TITLE_IMAGE);
        menuLayer.addButton(0, 0, btn::FULL_SCREEN);
    } else if (page == PAGE_STAGES) {
        menuLayer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, STAGE_SELECT_IMAGE);
        addStageButtons();
    } else if (page == PAGE_CANDY) {
        menuLayer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, CANDY_PAGE_IMAGE);
        menuLayer.addFixedImage(150, 220, CANDY_ICON_IMAGE);
        addCandyRows(menuLayer, candyPage);
        menuLayer.addButton(900, 30, btn::BACK);
        for (const DifficultyRow& row : DIFFICULTY_ROWS) menuLayer.addButton(DIFFICULTY_BUTTON_X, row.y, row.button);
    }
}

// The page's stages, one to a place, then the candy page's button and the page turners.
// A chapter not open yet shows no stage to press, only how to open it.
void MenuScene::addStageButtons() {
    const StagePage& page = pages[stagePage];
    if (page.kind == StagePageKind::ENDLESS) addEndlessButtons();
    if (page.kind == StagePageKind::DAILY) addDailyButtons(menuLayer);
    // A locked chapter counts as having no stages to place, while the candy button and the page
    // turners below are still added, so the player can leave the page.
    const std::size_t playable = pageLocked() ? 0 : page.stages.size();
    for (std::size_t k = 0; k < playable; ++k) {
        const TraySpot spot = stageButtonSpot(static_cast<int>(k));
        // An index into the shelf's stages on a Custom page, into STAGES on the others.
        const int at = page.stages[k];
        Button button =
            makeButton(spot.x, spot.y, page.custom() ? btn::CUSTOM_STAGE + static_cast<int>(k) : STAGES[at].button);
        // STAGES counts from 0 and the plates from 1, so the first row shows as stage 1. A
        // player's stage has the number 0 and its file's name in place of a name from the table.
        button.plate = page.custom() ? StagePlate{0, shelf.stages[at]->file().name, false}
                                     : StagePlate{at + 1, STAGES[at].name, true};
        menuLayer.addButton(button);
    }
    // Once a chapter's last stage is won, its ending can be seen again from its pages.
    if (page.kind == StagePageKind::CHAPTER && chapterEnding(page.chapter) && chapterWon(save, page.chapter))
        menuLayer.addButton(ENDING_BUTTON_X, ENDING_BUTTON_Y, btn::ENDING);
    menuLayer.addButton(846, 25, btn::CANDY_PAGE);
    // With a single page there is nowhere to turn to.
    if (pages.size() < 2) return;
    menuLayer.addButton(STAGE_PAGE_PREVIOUS_X, STAGE_PAGE_TURNER_Y, btn::STAGES_PREVIOUS);
    menuLayer.addButton(STAGE_PAGE_NEXT_X, STAGE_PAGE_TURNER_Y, btn::STAGES_NEXT);
}

void MenuScene::showStagePage(int page) {
    // There must be at least one page, as the next line divides by the count.
    const int n = static_cast<int>(pages.size());
    // Wraps round both ways. The second addition is needed because % keeps the sign in C++: with 6
    // pages, page -1 gives -1, then 5, the last page, and page 6 gives 0.
    stagePage = ((page % n) + n) % n;
    daily.note.clear();
    // On another page the layer is left alone; the stage page set here shows once the stage select
    // is built.
    if (menuPage == PAGE_STAGES) {
        menuLayer.clear();
        menuLayer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, STAGE_SELECT_IMAGE);
        addStageButtons();
    }
}

// Turns a button back into the stage addStageButtons put there. Custom buttons are numbered by
// their place on the page, not on the shelf: the third one is CUSTOM_STAGE + 2, and on[2] tells
// which stage of the shelf it is. A button outside the page's places gives null, as does a page
// that is not Custom.
const PlayerStage* MenuScene::playerStageOn(int button) const {
    if (menuPage != PAGE_STAGES || !pages[stagePage].custom()) return nullptr;
    const std::vector<int>& on = pages[stagePage].stages;
    const int k = button - btn::CUSTOM_STAGE;
    if (k < 0 || k >= static_cast<int>(on.size())) return nullptr;
    return shelf.stages[on[k]].get();
}

const Stage* MenuScene::stageOnButton(int button) const {
    if (const PlayerStage* player = playerStageOn(button)) return &player->row();
    // The endless buttons all stand for the field chosen at the time, a stage number counted from
    // 1.
    if (isEndlessButton(button) && menuPage == PAGE_STAGES) return &stageRow(endlessField);
    const int stage = stageOfButton(button);
    return stage == 0 ? nullptr : &stageRow(stage);
}

// Without records nothing counts as cleared. The records are looked up by file name and difficulty
// together, so each difficulty has its own mark.
bool MenuScene::playerStageCleared(const PlayerStage& stage, int difficulty) const {
    return shownRecords && shownRecords->byPlayerStage.count({stage.fileName(), difficulty}) != 0;
}

void MenuScene::frame() {
    // Comes first, as a click may rebuild the layer: the hover test and the drawing below then
    // work on the new page's buttons.
    handleMenuClick(menuLayer.clickedButton());
    tickOnNewHover();
    addClickRing();
    updateEffects(menuEffects);
    menuLayer.draw();
    if (menuPage == PAGE_TITLE) drawTitleHint();
    if (menuPage == PAGE_STAGES) drawStageSelect();
    if (menuPage == PAGE_CANDY) drawCandyPage();
    // Drawn last so the click rings lie over the page's text and pictures.
    drawEffects(menuEffects, 0);
}

void MenuScene::buyLevel(int type) {
    const int level = save.get(type);
    // The level and the lack are taken before the purchase, which changes the save. With a price
    // of 300 and 120 candy the lack is 180; it can be 0 or less when the refusal has another
    // reason than candy.
    const long long lacking = levelPrice(level) - save.getCandy();
    const bool bought = buyNextLevel(save, type);
    play(bought ? SoundId::CandySpent : SoundId::PurchaseRefused);
    const int row = static_cast<int>(findRow(ALLIES, &Ally::type, type) - ALLIES);
    // A refusal is always told, with a flag for an ally not owned yet whose recruiting is still
    // closed. Of the purchases, just the one that reaches SKILL_UPGRADE_LEVEL makes news; after
    // the others the earlier news runs on.
    if (!bought)
        candyNews = {row, CANDY_NEWS_FRAMES, true, lacking, level == 0 && !recruitOpen(save, ALLIES[row])};
    else if (level + 1 == SKILL_UPGRADE_LEVEL)
        candyNews = {row, CANDY_NEWS_FRAMES, false, 0};
}

// Clicks keep working during the fade into a battle, so a later stage click
// changes the stage that opens.
void MenuScene::handleMenuClick(int clicked) {
    // Remembered before a page can change below. Otherwise the click that opens the candy page
    // would also be tested against its rows in the same frame and could buy a level.
    const bool onCandyPage = menuPage == PAGE_CANDY;
    if (clicked == btn::FULL_SCREEN || clicked == btn::CANDY_PAGE || clicked == btn::BACK) play(SoundId::UiClick);
    if (clicked == btn::FULL_SCREEN) buildPage(PAGE_STAGES);
    if (stageOfButton(clicked) != 0) {
        chosenStage = stageOfButton(clicked);
        play(SoundId::StageChosen);
    }
    if (clicked == btn::DAILY_PLAY) {
        chosenStage = DAILY_CHOSEN;
        play(SoundId::StageChosen);
    }
    if (clicked == btn::DAILY_EXPORT) {
        dailyExportAsked = true;
        play(SoundId::UiClick);
    }
    if (const PlayerStage* player = playerStageOn(clicked)) {
        chosenStage = PLAYER_STAGE_CHOSEN;
        // Finds the shelf's own pointer to the stage and keeps a copy, so the choice shares the
        // stage's ownership and outlasts the next reading of the shelf.
        for (const auto& stage : shelf.stages)
            if (stage.get() == player) chosenPlayer = stage;
        play(SoundId::StageChosen);
    }
    handleEndlessClick(clicked);
    if (clicked == btn::ENDING) {
        play(SoundId::UiClick);
        // The ending button is added on chapter pages alone, so the page shown has the chapter to
        // play.
        chosenEnding = pages[stagePage].chapter;
    }
    if (clicked == btn::STAGES_PREVIOUS || clicked == btn::STAGES_NEXT) {
        play(SoundId::UiClick);
        showStagePage(stagePage + (clicked == btn::STAGES_NEXT ? 1 : -1));
        return;
    }
    for (int d = 0; d < 4; ++d) {
        if (clicked == DIFFICULTY_ROWS[d].button) {
            save.setDifficulty(d);
            play(SoundId::DifficultyChosen);
        }
    }
    if (clicked == btn::CANDY_PAGE) {
        // The candy page opens at its first rows each time; its arrows stop at either end instead
        // of wrapping as the stage pages do.
        candyPage = 0;
        buildPage(PAGE_CANDY);
    }
    if (clicked == btn::CANDY_PREVIOUS || clicked == btn::CANDY_NEXT) {
        play(SoundId::UiClick);
        candyPage = std::clamp(candyPage + (clicked == btn::CANDY_NEXT ? 1 : -1), 0, CANDY_PAGES - 1);
        buildPage(PAGE_CANDY);
        // Leaves before the row test, so the release that pressed an arrow is not tested against
        // the rows just turned to.
        return;
    }
    if (clicked == btn::BACK) buildPage(PAGE_STAGES);
    // The whole row of an ally buys, its portrait included; the pad presses the
    // portrait alone.
    const Input& input = Input::getInstance();
    if (!onCandyPage) return;
    int row = -1;
    // A mouse release is judged by where it happened. Without one, a pressed portrait must come
    // from another input, and its index in ALLIES is the row, the same numbering buyLevel looks
    // up.
    if (input.clickReleased()) {
        row = candyRowAt(candyPage, input.getMouseX(), input.getMouseY());
    } else {
        for (int i = 0; i < ALLY_COUNT; ++i)
            if (clicked == ALLIES[i].portrait) row = i;
    }
    if (row >= 0) buyLevel(ALLIES[row].type);
}

// A light tick each time the mouse comes onto another button; the title page's
// whole-screen button is always under it and makes none.
void MenuScene::tickOnNewHover() {
    const int hovered = menuLayer.hoveredButton();
    if (hovered != lastHovered && hovered != -1 && hovered != btn::FULL_SCREEN) play(SoundId::UiHover);
    // Stored even over empty space and the title's button, so leaving a button and coming back to
    // it ticks again.
    lastHovered = hovered;
}

void MenuScene::addClickRing() {
    const Input& input = Input::getInstance();
    if (input.getLeft() == 1) addEffect(menuEffects, input.getMouseX(), input.getMouseY(), fx::CLICK_RING);
}

// The Daily page's banner is the day's difficulty, not the player's.
void MenuScene::drawStageSelect() {
    const bool onDaily = pages[stagePage].kind == StagePageKind::DAILY;
    // Adding the difficulty to the first id needs the banners' texture ids to follow each other in
    // the order of the difficulties.
    const int tag = tex::DIFFICULTY_EASY + (onDaily ? dailyBattle(daily.today).difficulty : save.getDifficulty());
    platform().drawImage(0, 0, texture(tag), true);
    drawPictureWords(textureRow(tag)->path, 0, 0);
    if (pageLocked())
        drawLockedChapter();
    else
        drawClearedMarks();
    drawPlayerStageNote();
    drawStagePageName();
    if (pages[stagePage].kind == StagePageKind::ENDLESS) drawEndlessPage();
    platform().drawString(680, 36, rgb(68, 0, 0), font(fontsize::PX64), sentence(" %d", save.getCandy()));
    // Counted before the preview is drawn, so the first frame over a button already draws with a
    // count of 1. It runs on the Daily page too, though no preview slides in there.
    countHoverFrames();
    if (onDaily)
        drawDailyPage(daily);
    else
        drawStagePreview();
}

void MenuScene::drawClearedMarks() {
    const StagePage& page = pages[stagePage];
    for (std::size_t k = 0; k < page.stages.size(); ++k) {
        const TraySpot spot = stageButtonSpot(static_cast<int>(k));
        for (int d = 0; d < 4; ++d) {
            const ClearedMark& mark = CLEARED_MARKS[d];
            const bool cleared = page.custom() ? playerStageCleared(*shelf.stages[page.stages[k]], d)
                                               : save.isCleared(page.stages[k], d);
            const int id = cleared ? mark.clearedTexture : mark.beforeTexture;
            // The marks' places are given for a button at the first place in the tray, so each is
            // moved by as much as this button lies from there: a button 90 pixels lower has its
            // marks 90 pixels lower.
            const int left = mark.x + spot.x - STAGE_BUTTON_X, top = mark.y + spot.y - STAGE_BUTTON_Y;
            platform().drawImage(left, top, texture(id), true);
            const PictureWords& words = CLEAR_MARK_WORDS;
            drawWords(boxFor(words, tr(mark.mark)), left + words.x, top + words.y, words.centred,
                      cleared ? words.look : BEFORE_MARK_LOOK, tr(mark.mark));
        }
    }
}

// An empty Custom page says where a player's stage files go, and a file that did not read says why.
void MenuScene::drawPlayerStageNote() {
    const StagePage& page = pages[stagePage];
    if (!page.custom()) return;
    // The note needs a free place and goes on the last page alone, so a full tray shows none and
    // several Custom pages do not repeat it.
    if (page.stages.size() >= static_cast<std::size_t>(STAGE_TRAY_ROWS) ||
        stagePage + 1 != static_cast<int>(pages.size()))
        return;
    std::string note = page.stages.empty() ? std::string(tr("Stages of your own show here: put their files (a name "
                                                            "ending in .stage) in this folder:")) +
                                                 "\n" + playerStagesFolder
                                           : std::string();
    // The line break goes in front of an error only when something stands before it, so the note
    // does not open with an empty line.
    for (const std::string& error : shelf.errors) note += (note.empty() ? "" : "\n") + error;
    // The place after the last stage: with 2 stages, index 2 is the third place, the first one
    // free.
    const TraySpot below = stageButtonSpot(static_cast<int>(page.stages.size()));
    drawTextBox(textbox::CUSTOM_PAGE_NOTE, below.x + 10, below.y + 6, rgb(60, 70, 110), note);
}

bool MenuScene::pageLocked() const {
    const StagePage& page = pages[stagePage];
    // Custom, Daily and Endless pages are not locked by this rule; it concerns chapters alone.
    return page.kind == StagePageKind::CHAPTER && !chapterOpen(save, page.chapter);
}

// Over the empty tray: what opens the chapter, naming the stage to win.
void MenuScene::drawLockedChapter() {
    const StagePage& page = pages[stagePage];
    // The gate is the last stage of the chapter before, so this needs a locked chapter to be the
    // second or a later one.
    const Stage& gate = STAGES[lastStageOfChapter(STAGES, page.chapter - 1)];
    const TraySpot top = stageButtonSpot(0);
    Platform& p = platform();
    p.drawBox(top.x, top.y, top.x + STAGE_BUTTON_W, top.y + STAGE_BUTTON_STEP * STAGE_TRAY_ROWS - 10, rgb(70, 110, 170),
              true);
    const std::string line = sentence(tr("To open this chapter, win \"%s\", the last stage of chapter %d, on any "
                                         "difficulty."),
                                      std::string(tr(gate.name)).c_str(), page.chapter - 1);
    // Counted ahead of drawing to centre the text in the box, and capped at the lines the text box
    // holds. In a box 300 high, 3 lines of 30 would start (300 - 90) / 2 = 105 below its top.
    const int lines = std::min(linesInBox(textbox::LOCKED_CHAPTER, line), textbox::LOCKED_CHAPTER.lines);
    drawTextBox(textbox::LOCKED_CHAPTER, top.x + (STAGE_BUTTON_W - textbox::LOCKED_CHAPTER.width) / 2,
                top.y + (STAGE_BUTTON_STEP * STAGE_TRAY_ROWS - 10 - lines * textbox::LOCKED_CHAPTER.lineStep) / 2,
                WHITE, line);
}

void MenuScene::drawStagePageName() {
    if (pages.size() < 2) return;
    const StagePage& page = pages[stagePage];
    const std::string name = page.custom()                         ? std::string(tr("Custom"))
                             : page.kind == StagePageKind::DAILY   ? std::string(tr("Daily"))
                             : page.kind == StagePageKind::ENDLESS ? std::string(tr("Endless"))
                                                                   : sentence(tr("Chapter %d"), page.chapter);
    drawCaption(textbox::STAGE_PAGE_NAME, STAGE_PAGE_NAME_X + textbox::STAGE_PAGE_NAME.width / 2, STAGE_PAGE_NAME_Y,
                rgb(70, 110, 170), WHITE, name);
}

// The counter runs on while the mouse goes from one button to a neighbouring
// one and resets only over empty space.
void MenuScene::countHoverFrames() {
    if (menuLayer.hoveredButton() != -1)
        hoverFrames += 1;
    else
        hoverFrames = 0;
    // Held at the end of the slide, so a stage pointed at for longer stays settled in its well.
    if (hoverFrames > HOVER_FRAMES_MAX) hoverFrames = HOVER_FRAMES_MAX;
}

// The hovered stage's battlefield slides in from beyond the right edge and
// settles in its well after 60 frames, with its story on the card below.
void MenuScene::drawStagePreview() {
    const int hovered = menuLayer.hoveredButton();
    const Stage* stage = stageOnButton(hovered);
    // Buttons that stand for no stage, such as the page turners, leave the prompt up just as empty
    // space does.
    if (!stage) {
        drawCaption(textbox::PREVIEW_PROMPT, (PREVIEW_WELL.left + PREVIEW_WELL.right) / 2,
                    (PREVIEW_WELL.top + PREVIEW_WELL.bottom) / 2 - 14, PROMPT_COLOUR, PROMPT_COLOUR,
                    tr("Point at a stage to peek!"));
        return;
    }
    const double g = tanEase(hoverFrames, HOVER_FRAMES_MAX);
    // The squared ease makes the picture slow down as it arrives: at g = 0.5 it is 900 * 0.25 =
    // 225 pixels right of the centre, at 0.1 just 9, and at 0 in place.
    platform().drawImageRotated(static_cast<int>(900 * g * g + PREVIEW_CENTRE_X), PREVIEW_CENTRE_Y, PREVIEW_SCALE, 0.0,
                                TextureHandler::getInstance().preview(stage->background), true);
    // A player's story is their own words; the game's are in the catalogues.
    const std::string_view story = playerStageOn(hovered)     ? std::string_view(stage->story)
                                   : isEndlessButton(hovered) ? tr(ENDLESS_STORY)
                                                              : tr(stage->story);
    drawTextBox(textbox::STAGE_STORY, STORY_TEXT_X, STORY_TEXT_Y, rgb(34, 34, 34), story);
}

void MenuScene::drawCandyPage() {
    drawTextBox(textbox::CANDY_CAPTION, 44, 128, CANDY_CAPTION_COLOUR, tr("Recruit friends and level them up!"));
    for (const DifficultyRow& row : DIFFICULTY_ROWS)
        drawTextBox(textbox::DIFFICULTY_HINT, DIFFICULTY_HINT_X, row.hintY, BLACK, tr(row.hint));
    drawTextBox(textbox::CURRENT_DIFFICULTY, 570, 210, BLACK,
                sentence(tr("Difficulty: %s"), tr(DIFFICULTY_ROWS[save.getDifficulty()].name)));
    platform().drawString(180, 210, BLACK, font(fontsize::PX32), sentence(" x %d", save.getCandy()));
    drawCandyRows(save, candyPage, litCandyRow(), candyNews);
    // Counted down after the rows are drawn, so fresh news is seen with its full count in the
    // frame of the click. At 0 it stays there.
    if (candyNews.framesLeft > 0) --candyNews.framesLeft;
}

// The row under the mouse, or the pad's: the row of the focused portrait.
int MenuScene::litCandyRow() const {
    const Input& input = Input::getInstance();
    // With the pad in use the mouse's resting place is ignored; otherwise a row under it would
    // stay lit beside the one the pad is on.
    if (!input.padInUse()) return candyRowAt(candyPage, input.getMouseX(), input.getMouseY());
    const int hovered = menuLayer.hoveredButton();
    // Gives the ally's index in the whole table, not its place on the candy page shown.
    for (int i = 0; i < ALLY_COUNT; ++i)
        if (hovered == ALLIES[i].portrait) return i;
    return -1;
}

// What the screen does not show: the keys as the player bound them, and the full screen.
void MenuScene::drawTitleHint() {
    const std::string hint = Input::getInstance().padPlays() ? padHint() : keysHint();
    // the bar as tall as the hint's lines (two with larger text where one does not hold it)
    const int lines = std::min(linesInBox(textbox::MENU_KEYS, hint), shapeOf(textbox::MENU_KEYS).lines);
    // The bar grows upwards from the bottom edge: one line gives a top 30 pixels above it, and a
    // second line with a step of 24 raises that to 54.
    const int top = SCREEN_HEIGHT - 30 - (lines - 1) * shapeOf(textbox::MENU_KEYS).lineStep;
    Platform& p = platform();
    p.setBlendMode(BLEND_DARKEN, 140);
    p.drawBox(0, top, SCREEN_WIDTH, SCREEN_HEIGHT, BLACK, true);
    // The blend is put back before the text, which would otherwise be drawn with the bar's
    // darkening, as would whatever is drawn later.
    p.setBlendMode(BLEND_NONE, 0);
    drawTextBox(textbox::MENU_KEYS, 24, top + 6, WHITE, hint);
}

// One sentence with the keys in it, so a translation can order them as its language does.
std::string MenuScene::keysHint() {
    const Input& input = Input::getInstance();
    // The keys of one row of actions, one action for each ally, with a space between. An unbound
    // action is left out, so the list can be shorter than the allies, or empty.
    const auto keysOfRow = [&](Action (*actionOf)(int)) {
        std::string keys;
        for (int i = 0; i < ALLY_COUNT; ++i) {
            const Key key = input.bindings().keyOf(actionOf(i));
            if (key == KEY_NONE) continue;
            if (!keys.empty()) keys += " ";
            keys += platform().keyLabel(key);
        }
        return keys;
    };
    const auto keyOf = [&](Action action) {
        const Key key = input.bindings().keyOf(action);
        // A single action without a key shows a dash, so its place in the sentence is not left
        // blank.
        return key == KEY_NONE ? std::string("-") : platform().keyLabel(key);
    };
    // The arguments follow the order of the six places in the English sentence. The strings they
    // point into are temporaries that live until the call has returned.
    return sentence(tr("%s: pause   %s: cards   %s: skills   %s: speed   %s: full screen   %s: options"),
                    keyOf(Action::Pause).c_str(), keysOfRow(cardAction).c_str(), keysOfRow(skillAction).c_str(),
                    keyOf(Action::Speed).c_str(), keyOf(Action::FullScreen).c_str(), keyOf(Action::Options).c_str());
}

// The same for a pad, whose buttons never change: the battle's own (the shoulders
// choose a card, X fires its skill) with those of the actions.
std::string MenuScene::padHint() {
    // Seven names for seven places, the two shoulders sharing one part of the sentence. Confirm
    // stands for summoning, while the shoulders and X are named by button, not by action.
    return sentence(tr("%s: pause   %s %s: choose a card   %s: summon   %s: skill   %s: speed   %s: options"),
                    padButtonFor(Action::Pause), padButtonName(KEY_PAD_LEFT_SHOULDER),
                    padButtonName(KEY_PAD_RIGHT_SHOULDER), padButtonFor(Action::Confirm), padButtonName(KEY_PAD_X),
                    padButtonFor(Action::Speed), padButtonFor(Action::Options));
}
