/*
 * Runs the options page, where each frame either takes a key for a waiting action or answers the
 * keys, the mouse and the sliders, and then draws. The layer's buttons and focusRows are rebuilt
 * together from the tab, the question asked and the page of keys, so both input paths meet in
 * answerClick with the same button ids. A choice changes the live state first (sound, window,
 * bindings, access options), and the settings file is then written from it. Drawing looks each
 * button up in the layer and leaves out the words of a plate that is not there.
 */
#include "scenes/OptionsScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "assets/ButtonIds.h"
#include "assets/FocusRing.h"
#include "assets/FontHandler.h"
#include "assets/PageImages.h"
#include "assets/TextBox.h"
#include "assets/TextBoxes.h"
#include "base/AccessOptions.h"
#include "base/FindRow.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "scenes/KeyPlates.h"
#include "scenes/PadLegendDrawing.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "save/AccessSettings.h"
#include "save/KeySettings.h"
#include "save/SaveData.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"
#include "save/SoundSettings.h"
#include "save/StartOver.h"
#include "text/LanguageChoice.h"
#include "text/Text.h"

namespace {
constexpr int LABEL_X = 100, CHOICE_X = 380, CHOICE_STEP = 186, VALUE_X = 760;
constexpr int MUTE_Y = 262, FULLSCREEN_Y = 322, SIZE_Y = 382, START_OVER_Y = 460, NOTE_Y = 610;
// The tabs along the top, in their order; the language plates in columns under them.
struct TabRow {
    OptionsScene::Tab tab;
    int button;
    const char* name;
};
// N_ only marks the names for translation; tr() looks them up at drawing time, so a change of
// language shows at once.
constexpr TabRow TABS[] = {
    {OptionsScene::Tab::General, btn::OPT_TAB_GENERAL, N_("General")},
    {OptionsScene::Tab::Language, btn::OPT_TAB_LANGUAGE, N_("Language")},
    // TRANSLATORS: the tab of the options for players who need them (fewer flashes, larger text, a clear focus ring).
    {OptionsScene::Tab::Access, btn::OPT_TAB_ACCESS, N_("Access")},
    {OptionsScene::Tab::Controls, btn::OPT_TAB_CONTROLS, N_("Controls")},
};
constexpr int TAB_X = 72, TAB_STEP = 224, TAB_Y = 30;
// The access tab: each option's name, its On / Off plate and what it does, in the
// order of ACCESS_SETTINGS.
struct AccessRowText {
    const char* name;
    const char* what;
};
// Matched to ACCESS_SETTINGS by index alone: the assertion below checks the count, not the order,
// so a new option must go to the same place in both.
constexpr AccessRowText ACCESS_ROWS[] = {
    {N_("Fewer flashes"), N_("no white flashes, softer sparks, nothing shakes")},
    {N_("Larger text"), N_("every sentence in a larger size")},
    {N_("Clear focus ring"), N_("a thick black and yellow ring")},
};
static_assert(std::size(ACCESS_ROWS) == ACCESS_SETTING_COUNT, "a name for each access option");
constexpr int ACCESS_Y = 150, ACCESS_STEP = 80;
constexpr int LANGUAGE_X = 150, LANGUAGE_COLUMN_STEP = 380, LANGUAGE_Y = 140, LANGUAGE_ROW_STEP = 60;
// Rounded up, so that an odd count leaves the shorter column on the right: 7 languages would make
// 4 rows, then 3.
constexpr int LANGUAGE_ROWS = (LANGUAGE_COUNT + 1) / 2;
static_assert(btn::OPT_LANGUAGE + LANGUAGE_COUNT <= btn::OPT_LANGUAGE_END, "a plate's id for every language");
// With these numbers up to 7 rows fit (140 + 7 * 60 = 560), which is 14 languages; an eighth row
// would end at 620, past the note at 610.
static_assert(LANGUAGE_Y + LANGUAGE_ROWS * LANGUAGE_ROW_STEP <= NOTE_Y, "the plates end above the note");
constexpr int KEY_NAME_DX = 250;
constexpr int YES_X = 300, NO_X = 524, ANSWERS_Y = 420, QUESTION_Y = 290;
constexpr int KNOB = 34, SLIDER_H = 24, SLIDER_GRAB = 16;  // the knob reaches past the track's ends
constexpr int VOLUME_STEP = 5, SAMPLE_GAP = 8;
// Negative, so they cannot be mistaken for button ids; code that handles a focus row tests row >=
// 0 before treating it as a button.
constexpr int MUSIC_ROW = -1, EFFECTS_ROW = -2;  // focus rows that are sliders, not buttons
// The two sliders, music first: where each stands and its focus row.
struct SliderRow {
    int y;
    bool music;
    int focusRow;
};
constexpr SliderRow SLIDERS[] = {{OptionsScene::MUSIC_Y, true, MUSIC_ROW},
                                 {OptionsScene::EFFECTS_Y, false, EFFECTS_ROW}};
constexpr unsigned INK = rgb(58, 42, 72);
constexpr unsigned SOFT_INK = rgb(110, 96, 130);
constexpr unsigned CHOSEN = rgb(240, 170, 50);
constexpr unsigned FOCUS = rgb(90, 110, 230);
constexpr unsigned QUESTION_COLOUR = rgb(255, 255, 255);
constexpr unsigned WARNING_COLOUR = rgb(200, 60, 60);

// The window's sizes offered, in quarters of the 1024 x 768 picture.
constexpr int SIZE_QUARTERS[btn::OPT_SIZES] = {4, 6, 8};
constexpr const char* SIZE_NAMES[btn::OPT_SIZES] = {"1x", "1.5x", "2x"};

// What the controls tab calls each bindable action (the panel's slots from 1).
std::string actionName(Action action) {
    // Slots count from 0 and the names from 1, so slot 0 reads "Card 1".
    if (const int slot = slotOfCardAction(action); slot >= 0) return sentence(tr("Card %d"), slot + 1);
    if (const int slot = slotOfSkillAction(action); slot >= 0) return sentence(tr("Skill %d"), slot + 1);
    switch (action) {
    case Action::Pause:
        return tr("Pause");
    case Action::Speed:
        return tr("Speed");
    case Action::Mute:
        return tr("Mute");
    case Action::FullScreen:
        return tr("Full screen");
    case Action::Options:
        return tr("Options");
    default:
        return "";
    }
}

// Keys the page never gives an action: Esc and Backspace answer the page
// itself, Enter confirms on every menu.
bool refused(Key key) {
    // Escape and Backspace are already handled by readKeyToBind before bindKey asks this; the last
    // test turns down whatever does not count as a keyboard key.
    return key == KEY_ESCAPE || key == KEY_BACKSPACE || key == KEY_RETURN || key == KEY_KP_ENTER || !isKeyboardKey(key);
}

int font(int size) { return FontHandler::getInstance().get(size); }
void click() { SoundPlayer::getInstance().play(SoundId::UiClick); }
const char* onOff(bool on) { return on ? tr("On") : tr("Off"); }

bool sizeFits(int preset) {
    int w = 0, h = 0;
    // The 1x size is offered without asking the platform, so the page has at least one size even
    // when the screen's size cannot be read.
    if (preset == 0) return true;
    if (!platform().usableScreenSize(w, h)) return false;
    // Both sides must fit: 1.5x is 1536 x 1152, so a usable area of 1920 x 1040 is wide enough but
    // too low, and the plate is left out.
    return SCREEN_WIDTH * SIZE_QUARTERS[preset] / 4 <= w && SCREEN_HEIGHT * SIZE_QUARTERS[preset] / 4 <= h;
}

// The preset the window has now, or -1 (full screen, or a size the player dragged).
int presetNow() {
    int w = 0, h = 0;
    if (platform().fullscreen() || !platform().windowSize(w, h)) return -1;
    // Only an exact match counts; a window dragged one pixel wider than a preset has none.
    for (int i = 0; i < btn::OPT_SIZES; ++i)
        if (w == SCREEN_WIDTH * SIZE_QUARTERS[i] / 4 && h == SCREEN_HEIGHT * SIZE_QUARTERS[i] / 4) return i;
    return -1;
}

}  // namespace

// The page moves its own focus over its rows (sliders among them), so its
// buttons stay off the pad's focus of other pages.
OptionsScene::OptionsScene(SaveData& record) : save(record) {
    layer.keepOffPadFocus();
    open();
}

void OptionsScene::open() {
    // The settings file is found from the save's path, and must be set before any choice is
    // written.
    settingsFile = settingsPath(save.getPath());
    shown = Tab::General;
    asked = Asking::Nothing;
    // Action::Count stands for no action, both here and in swapped.
    waiting = Action::Count;
    swapped = Action::Count;
    dragging = -1;
    // With focusRows emptied below, build() finds no earlier row to keep and falls back to the
    // music slider, the general tab's first row.
    focus = 0;
    keysPageShown = 0;
    focusRows.clear();
    said.clear();
    done = false;
    build();
}

// The focus stays on the button it was on; closing a question brings it back to start over.
void OptionsScene::build() {
    // The focus is remembered as a row's id, not its index, because the same button may stand at
    // another index in the new list. An index outside the list counts as the music slider.
    int was = focus >= 0 && focus < static_cast<int>(focusRows.size()) ? focusRows[focus] : MUSIC_ROW;
    // The answers vanish with the question, so their focus goes to the button that opened it.
    if (was == btn::CONFIRM_YES || was == btn::CONFIRM_NO) was = btn::OPT_START_OVER;
    layer.clear();
    focusRows.clear();
    layer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, OPTIONS_PAGE_IMAGE);
    if (asked != Asking::Nothing) {
        layer.addButton(YES_X, ANSWERS_Y, btn::CONFIRM_YES);
        layer.addButton(NO_X, ANSWERS_Y, btn::CONFIRM_NO);
        // No comes first although Yes stands to its left, and the focus is set on it for both
        // questions; pressing confirm again without moving therefore cancels instead of erasing.
        focusRows = {btn::CONFIRM_NO, btn::CONFIRM_YES};
        focus = 0;
        // A question stands alone: no tabs, no back button and no rows of the tab behind it.
        return;
    }
    for (std::size_t i = 0; i < std::size(TABS); ++i)
        layer.addButton(TAB_X + static_cast<int>(i) * TAB_STEP, TAB_Y, TABS[i].button);
    // After a tab's own rows, the other tabs in their order, then back.
    std::vector<int> otherTabs;
    for (const TabRow& tab : TABS)
        if (tab.tab != shown) otherTabs.push_back(tab.button);
    if (shown == Tab::Access) {
        for (int i = 0; i < ACCESS_SETTING_COUNT; ++i) {
            layer.addButton(CHOICE_X, ACCESS_Y + i * ACCESS_STEP, btn::OPT_ACCESS + i);
            focusRows.push_back(btn::OPT_ACCESS + i);
        }
    } else if (shown == Tab::Language) {
        for (int i = 0; i < LANGUAGE_COUNT; ++i) {
            // Plates fill the first column downwards, then the next. With 4 rows, language 5 gets
            // column 1 and row 1, at x 150 + 380 = 530 and y 140 + 60 = 200.
            layer.addButton(LANGUAGE_X + i / LANGUAGE_ROWS * LANGUAGE_COLUMN_STEP,
                            LANGUAGE_Y + i % LANGUAGE_ROWS * LANGUAGE_ROW_STEP, btn::OPT_LANGUAGE + i);
            focusRows.push_back(btn::OPT_LANGUAGE + i);
        }
    } else if (shown == Tab::General) {
        focusRows = {MUSIC_ROW, EFFECTS_ROW, btn::OPT_MUTE, btn::OPT_FULLSCREEN};
        layer.addButton(CHOICE_X, MUTE_Y, btn::OPT_MUTE);
        layer.addButton(CHOICE_X, FULLSCREEN_Y, btn::OPT_FULLSCREEN);
        for (int i = 0; i < btn::OPT_SIZES; ++i)
            if (sizeFits(i)) {
                // A size that does not fit gets neither a plate nor a focus row, so the keys
                // cannot reach it and drawGeneral passes over its name.
                layer.addButton(CHOICE_X + i * CHOICE_STEP, SIZE_Y, btn::OPT_SIZE + i);
                focusRows.push_back(btn::OPT_SIZE + i);
            }
        layer.addButton(CHOICE_X, START_OVER_Y, btn::OPT_START_OVER);
        focusRows.push_back(btn::OPT_START_OVER);
    } else {
        for (int plate = 0; plate < keyPlatesOnPage(keysPageShown, BINDABLE_ACTION_COUNT); ++plate) {
            const KeyPlateSpot spot = keyPlateSpot(plate);
            // The id is that of the plate's place on the page, not of an action; actionOnPlate
            // turns it into one together with the page shown.
            layer.addButton(spot.x, spot.y, btn::OPT_KEY_ROW + plate);
            focusRows.push_back(btn::OPT_KEY_ROW + plate);
        }
        // Each arrow exists only where there is a page to go to.
        if (keysPageShown > 0) {
            layer.addButton(KEY_PAGE_PREVIOUS_X, KEY_PAGE_ARROWS_Y, btn::OPT_KEYS_PREVIOUS);
            focusRows.push_back(btn::OPT_KEYS_PREVIOUS);
        }
        if (keysPageShown + 1 < KEY_PAGES) {
            layer.addButton(KEY_PAGE_NEXT_X, KEY_PAGE_ARROWS_Y, btn::OPT_KEYS_NEXT);
            focusRows.push_back(btn::OPT_KEYS_NEXT);
        }
        layer.addButton(DEFAULTS_X, DEFAULTS_Y, btn::OPT_DEFAULTS);
        focusRows.push_back(btn::OPT_DEFAULTS);
    }
    focusRows.insert(focusRows.end(), otherTabs.begin(), otherTabs.end());
    layer.addButton(890, 690, btn::BACK);
    focusRows.push_back(btn::BACK);
    const auto found = std::find(focusRows.begin(), focusRows.end(), was);
    // A row that is gone sends the focus to the first one, as when the next arrow disappears on
    // reaching the last page of keys.
    focus = found == focusRows.end() ? 0 : static_cast<int>(found - focusRows.begin());
}

void OptionsScene::frame() {
    if (sampleCooldown > 0) --sampleCooldown;
    // While a key is awaited, the menu keys and the mouse are not answered, or the key meant for
    // the action would also steer the page.
    if (waiting != Action::Count) {
        readKeyToBind();
    } else {
        answerKeys();
        // The keys may have just closed the page; a click in that same frame is then ignored.
        if (!done) {
            answerClick(layer.clickedButton());
            // The sliders are not buttons of the layer, so their mouse handling must be kept to
            // the one view that shows them.
            if (shown == Tab::General && asked == Asking::Nothing) dragSliders();
        }
    }
    draw();
}

void OptionsScene::answerKeys() {
    const Input& input = Input::getInstance();
    // Counted once for the whole loop, which holds because the cases that rebuild the rows return
    // straight after.
    const int rows = static_cast<int>(focusRows.size());
    for (Action action : input.actions()) {
        const int row = focusRows[focus];
        switch (action) {
        case Action::MenuUp:
        case Action::MenuDown:
            // Up adds rows - 1 instead of subtracting 1, so the remainder is never negative: with
            // 9 rows, up from row 0 gives 8.
            focus = (focus + (action == Action::MenuUp ? rows - 1 : 1)) % rows;
            break;
        case Action::MenuLeft:
        case Action::MenuRight: {
            const int by = action == Action::MenuLeft ? -1 : 1;
            // On a slider left and right change the volume, so the keys leave it by up or down; on
            // a button they move the focus as up and down do.
            if (row == MUSIC_ROW || row == EFFECTS_ROW)
                stepSlider(row == MUSIC_ROW, by * VOLUME_STEP);
            else
                focus = (focus + rows + by) % rows;
            break;
        }
        case Action::Confirm:
            // Confirm does nothing on a slider, whose row is negative.
            if (row >= 0) answerClick(row);
            // Later actions of this frame are dropped, since answerClick may have changed the rows
            // they would be applied to.
            return;
        case Action::Back:
        case Action::Options:
            click();
            // Going back from either question only closes the question; the page itself ends when
            // nothing is asked.
            if (asked != Asking::Nothing) {
                asked = Asking::Nothing;
                build();
            } else {
                done = true;
            }
            return;
        default:
            break;
        }
    }
}

void OptionsScene::answerClick(int clicked) {
    // A negative id means that nothing was clicked this frame.
    if (clicked < 0) return;
    click();
    KeyBindings& keys = Input::getInstance().bindings();
    if (clicked == btn::CONFIRM_NO) {
        asked = Asking::Nothing;
    } else if (clicked == btn::CONFIRM_YES && asked == Asking::StartOver) {
        // The first yes erases nothing: it asks again, and build() moves the focus back to No.
        asked = Asking::StartOverSure;
    } else if (clicked == btn::CONFIRM_YES && asked == Asking::StartOverSure) {
        asked = Asking::Nothing;
        std::string backup;
        // An empty answer means success; otherwise it is the reason, shown to the player. The flag
        // below stays set until takeStartedOver() collects it.
        const std::string why = startOver(save, backup);
        startedOver = why.empty();
        // The note names the backup by its file name alone, without its folders.
        const std::string name = std::filesystem::path(backup).filename().string();
        said = why.empty() ? sentence(tr("Erased; the old save is kept as %s."), name.c_str())
                           : sentence(tr("Nothing was erased: %s"), why.c_str());
    } else if (clicked == btn::BACK) {
        done = true;
        // Leaves without a rebuild, as no row has changed.
        return;
    } else if (const TabRow* tab = findRow(TABS, &TabRow::button, clicked)) {
        shown = tab->tab;
        said.clear();
        // Without this, a row that both tabs have, such as back, would keep the focus. The old
        // tab's first row is not in the new one, so build() settles on the new first row.
        focus = 0;
        keysPageShown = 0;
    } else if (clicked == btn::OPT_KEYS_PREVIOUS || clicked == btn::OPT_KEYS_NEXT) {
        keysPageShown = std::clamp(keysPageShown + (clicked == btn::OPT_KEYS_NEXT ? 1 : -1), 0, KEY_PAGES - 1);
    } else if (clicked == btn::OPT_MUTE) {
        SoundPlayer::getInstance().toggleMuted();
        keep();
    } else if (clicked == btn::OPT_FULLSCREEN) {
        // Full screen is switched before keep(), which stores what the platform then reports.
        platform().setFullscreen(!platform().fullscreen());
        keep();
    } else if (clicked >= btn::OPT_SIZE && clicked < btn::OPT_SIZE + btn::OPT_SIZES) {
        chooseWindowSize(clicked - btn::OPT_SIZE);
    } else if (clicked >= btn::OPT_LANGUAGE && clicked < btn::OPT_LANGUAGE + LANGUAGE_COUNT) {
        const int chosen = clicked - btn::OPT_LANGUAGE;
        setLanguage(static_cast<Language>(chosen));
        // The language is written here because keep() does not store it.
        changeSettingsFile(settingsFile, [&](Settings& settings) {
            settings.setString(setting::LANGUAGE, codeOfLanguage(static_cast<Language>(chosen)));
        });
    } else if (clicked >= btn::OPT_ACCESS && clicked < btn::OPT_ACCESS + ACCESS_SETTING_COUNT) {
        // The plate's offset picks the entry whose member pointer names the option, so the flag is
        // flipped in place in the live access options.
        bool& option = accessOptions().*ACCESS_SETTINGS[clicked - btn::OPT_ACCESS].option;
        option = !option;
        keep();
    } else if (clicked == btn::OPT_START_OVER) {
        asked = Asking::StartOver;
    } else if (clicked == btn::OPT_DEFAULTS) {
        keys.restoreDefaults();
        said = tr("Every key is back to its default.");
        keep();
    } else if (clicked >= btn::OPT_KEY_ROW && clicked < btn::OPT_KEY_ROW + btn::OPT_KEY_PLATES) {
        // From the next frame on, frame() hands the keys to readKeyToBind until this is
        // Action::Count again.
        waiting = actionOnPlate(keysPageShown, clicked - btn::OPT_KEY_ROW);
        swapped = Action::Count;
        said.clear();
    }
    // Every choice but back ends here, so the buttons and focus rows follow whatever it changed.
    build();
}

// Esc (or a pad's B) gives up, Backspace leaves the action without a key, any other key is bound.
void OptionsScene::readKeyToBind() {
    Input& input = Input::getInstance();
    // Several keys may arrive in one frame. The first that settles the matter ends the loop; a
    // refused one leaves the action waiting, so the next is tried.
    for (Key key : input.keysPressed()) {
        if (key == KEY_ESCAPE || key == KEY_PAD_B) {
            waiting = Action::Count;
        } else if (key == KEY_BACKSPACE) {
            input.bindings().bind(waiting, KEY_NONE);
            waiting = Action::Count;
            keep();
        } else {
            bindKey(key);
        }
        if (waiting == Action::Count) break;
    }
    // Takes the frame's actions as well, since a key pressed for binding may also stand for an
    // action.
    input.takeActions();
}

void OptionsScene::bindKey(Key key) {
    const Platform& p = platform();
    if (refused(key)) {
        said = sentence(tr("%s cannot be bound: it answers the menus."), p.keyLabel(key).c_str());
        return;  // still waiting for a key
    }
    KeyBindings& keys = Input::getInstance().bindings();
    // Read before bind() replaces it, for the note about the swap.
    const Key old = keys.keyOf(waiting);
    // The action that held the key until now, or Action::Count. If Pause has P and Mute has M,
    // giving P to Mute returns Pause, and the note says that Pause now has M.
    const Action other = keys.bind(waiting, key);
    swapped = other;
    said.clear();
    if (other != Action::Count)
        said = sentence(tr("%s was the key of %s; that now has %s."), p.keyLabel(key).c_str(),
                        actionName(other).c_str(), old == KEY_NONE ? tr("no key") : p.keyLabel(old).c_str());
    // Cleared before the rows are drawn again, so the plate shows its new key instead of the
    // prompt.
    waiting = Action::Count;
    click();
    keep();
}

void OptionsScene::dragSliders() {
    const Input& input = Input::getInstance();
    const int mx = static_cast<int>(input.getMouseX()), my = static_cast<int>(input.getMouseY());
    // Only the first frame of a press can take hold of a slider, so a button held down elsewhere
    // and moved across a track does not grab it. The music slider takes y 134 to 190 and the
    // effects slider 194 to 250, so one press never fits both.
    if (input.getLeft() == 1) {
        for (int i = 0; i < 2; ++i)
            if (mx >= SLIDER_X - KNOB / 2 && mx <= SLIDER_X + SLIDER_W + KNOB / 2 && my >= SLIDERS[i].y - SLIDER_GRAB &&
                my <= SLIDERS[i].y + SLIDER_H + SLIDER_GRAB)
                dragging = i;
    }
    if (dragging < 0) return;
    // The pointer's place along the track as a percentage: at x 510 it is 90 of 360 pixels in,
    // which gives 25. Beyond the ends the result leaves 0 to 100 and is clamped.
    const int volume = static_cast<int>(std::lround((mx - SLIDER_X) * 100.0 / SLIDER_W));
    setVolume(SLIDERS[dragging].music, std::clamp(volume, 0, 100));
    // The volume follows the pointer in every frame of a drag, but the file is written once, on
    // release.
    if (input.getLeft() <= 0) {
        dragging = -1;
        keep();
    }
}

void OptionsScene::stepSlider(bool music, int by) {
    // Clamped, so a step up from 98 stops at 100.
    setVolume(music, std::clamp(volumeOf(music) + by, 0, 100));
    keep();
}

int OptionsScene::volumeOf(bool music) const {
    const SoundPlayer& sound = SoundPlayer::getInstance();
    return music ? sound.getMusicVolume() : sound.getEffectsVolume();
}

// The effects slider plays a short sample as it moves, so the player hears the level.
void OptionsScene::setVolume(bool music, int volume) {
    // Nothing to do while the pointer rests, which also keeps a slider held still from repeating
    // the sample.
    if (volume == volumeOf(music)) return;
    SoundPlayer& sound = SoundPlayer::getInstance();
    if (music) {
        sound.setMusicVolume(volume);
        return;
    }
    sound.setEffectsVolume(volume);
    // The new volume is already set; only the sample is held back. frame() counts the gap down, so
    // a steady drag plays it at most once in 8 frames.
    if (sampleCooldown > 0) return;
    sound.play(SoundId::DifficultyChosen);
    sampleCooldown = SAMPLE_GAP;
}

void OptionsScene::chooseWindowSize(int preset) {
    const int w = SCREEN_WIDTH * SIZE_QUARTERS[preset] / 4, h = SCREEN_HEIGHT * SIZE_QUARTERS[preset] / 4;
    Platform& p = platform();
    // Full screen is left before the size is set, as the preset is a size for the window.
    p.setFullscreen(false);
    p.setWindowSize(w, h);
    // Writes its own three lines because keep() stores no window size; full screen goes with them,
    // since choosing a size has just ended it.
    changeSettingsFile(settingsFile, [&](Settings& settings) {
        settings.setInt(setting::WINDOW_W, w);
        settings.setInt(setting::WINDOW_H, h);
        settings.setInt(setting::FULLSCREEN, 0);
    });
}

// Every choice of the page into settings.ini at once; other lines stay.
void OptionsScene::keep() const {
    // Reads the live state rather than taking values, so callers must apply their change before
    // calling this.
    changeSettingsFile(settingsFile, [](Settings& settings) {
        storeSoundSettings(settings);
        storeKeySettings(settings, Input::getInstance().bindings());
        settings.setInt(setting::FULLSCREEN, platform().fullscreen() ? 1 : 0);
        storeAccessSettings(settings);
    });
}

void OptionsScene::draw() const {
    layer.draw();
    // During a question the layer holds no tab buttons, so nothing is drawn for them here.
    for (const TabRow& tab : TABS)
        if (const Button* b = layer.find(tab.button)) {
            drawTextBox(textbox::OPTIONS_TAB, static_cast<int>(b->x) + textbox::OPTIONS_TAB_X,
                        static_cast<int>(b->y) + 12, QUESTION_COLOUR, tr(tab.name));
            if (tab.tab == shown) drawRingAround(*b, 2, CHOSEN);
        }
    if (asked != Asking::Nothing) {
        const bool sure = asked == Asking::StartOverSure;
        drawTextBox(textbox::OPTIONS_QUESTION, YES_X, QUESTION_Y, INK,
                    sure ? tr("Really erase everything?") : tr("Start over from a new game?"));
        drawTextBox(textbox::OPTIONS_WARNING, YES_X, QUESTION_Y + 50, WARNING_COLOUR,
                    sure ? tr("This cannot be undone here.") : tr("Every level, candy and cleared stage goes."));
        if (sure)
            drawTextBox(textbox::OPTIONS_WARNING, YES_X, QUESTION_Y + 80, SOFT_INK,
                        tr("The old save stays beside it, named by the date."));
    } else if (shown == Tab::General) {
        drawGeneral();
    } else if (shown == Tab::Language) {
        drawLanguages();
    } else if (shown == Tab::Access) {
        drawAccess();
    } else {
        drawControls();
    }
    // Shown while the keys or a pad steer, hidden once the mouse moves, like the other pages' focus.
    if (Input::getInstance().padInUse() && focus < static_cast<int>(focusRows.size())) {
        const int row = focusRows[focus];
        if (row >= 0) {
            if (const Button* b = layer.find(row))
                drawFocusFrame(static_cast<int>(b->x), static_cast<int>(b->y), static_cast<int>(b->x + b->width),
                               static_cast<int>(b->y + b->height), 5);
        } else {
            // The lookup finds a row because the only negative values put into focusRows are the
            // two that SLIDERS lists.
            const int y = findRow(SLIDERS, &SliderRow::focusRow, row)->y;
            // The 24 pixels at each side leave room for the knob, which reaches 17 past the track
            // at 0 and at 100.
            drawFocusFrame(SLIDER_X - 24, y - 16, SLIDER_X + SLIDER_W + 24, y + SLIDER_H + 16, 0);
        }
    }
    if (!said.empty()) drawTextBox(textbox::OPTIONS_NOTE, LABEL_X, NOTE_Y, INK, said);
}

void OptionsScene::drawGeneral() const {
    Platform& p = platform();
    const int text = font(fontsize::PX24);
    const SoundPlayer& sound = SoundPlayer::getInstance();
    for (const SliderRow& slider : SLIDERS) {
        const int y = slider.y, volume = volumeOf(slider.music);
        drawTextBox(textbox::OPTIONS_LABEL, LABEL_X, y, INK, slider.music ? tr("Music") : tr("Effects"));
        p.drawImage(SLIDER_X, y, p.loadImage(SLIDER_TRACK_IMAGE), true);
        // Centres the knob on the volume's place: at 50 its left edge is 420 + 180 - 17 = 583, and
        // its top is 5 pixels above the track's.
        p.drawImage(SLIDER_X + volume * SLIDER_W / 100 - KNOB / 2, y + SLIDER_H / 2 - KNOB / 2,
                    p.loadImage(SLIDER_KNOB_IMAGE), true);
        p.drawString(VALUE_X + 30, y, INK, text, std::to_string(volume));
    }
    drawTextBox(textbox::OPTIONS_LABEL, LABEL_X, MUTE_Y + 10, INK, tr("Mute"));
    drawTextBox(textbox::OPTIONS_LABEL, LABEL_X, FULLSCREEN_Y + 10, INK, tr("Full screen"));
    drawTextBox(textbox::OPTIONS_LABEL, LABEL_X, SIZE_Y + 10, INK, tr("Window size"));
    // Words for a plate, and a ring if it is the chosen one; an id without a button, such as a
    // size too large for the screen, is passed over.
    const auto onPlate = [&](int id, const std::string& words, bool chosen) {
        if (const Button* b = layer.find(id)) {
            drawTextBox(textbox::OPTIONS_PLATE, static_cast<int>(b->x) + 30, static_cast<int>(b->y) + 10, INK, words);
            if (chosen) drawRingAround(*b, 2, CHOSEN);
        }
    };
    onPlate(btn::OPT_MUTE, onOff(sound.isMuted()), false);
    onPlate(btn::OPT_FULLSCREEN, onOff(platform().fullscreen()), false);
    // At -1 no size gets the ring.
    const int sizeNow = presetNow();
    for (int i = 0; i < btn::OPT_SIZES; ++i) onPlate(btn::OPT_SIZE + i, SIZE_NAMES[i], i == sizeNow);
    if (const Button* b = layer.find(btn::OPT_START_OVER))
        drawTextBox(textbox::OPTIONS_DANGER, static_cast<int>(b->x) + 40, static_cast<int>(b->y) + 12, QUESTION_COLOUR,
                    tr("Start over"));
    drawTextBox(textbox::OPTIONS_BESIDE, CHOICE_X + 240, START_OVER_Y + 14, SOFT_INK, tr("erases all progress"));
}

void OptionsScene::drawAccess() const {
    for (int i = 0; i < ACCESS_SETTING_COUNT; ++i) {
        const int y = ACCESS_Y + i * ACCESS_STEP;
        drawTextBox(textbox::OPTIONS_LABEL, LABEL_X, y + 10, INK, tr(ACCESS_ROWS[i].name));
        if (const Button* b = layer.find(btn::OPT_ACCESS + i))
            drawTextBox(textbox::OPTIONS_PLATE, static_cast<int>(b->x) + 30, static_cast<int>(b->y) + 10, INK,
                        onOff(accessOptions().*ACCESS_SETTINGS[i].option));
        // The explanation goes below the plate, inside the row's 80 pixels.
        drawTextBox(textbox::OPTIONS_ACCESS_NOTE, LABEL_X, y + 52, SOFT_INK, tr(ACCESS_ROWS[i].what));
    }
}

// Each language's plate with its own name, in its own letters, whatever the game speaks.
void OptionsScene::drawLanguages() const {
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (const Button* b = layer.find(btn::OPT_LANGUAGE + i)) {
            const Language language = static_cast<Language>(i);
            drawTextBox(textbox::OPTIONS_LANGUAGE, static_cast<int>(b->x) + textbox::OPTIONS_LANGUAGE_X,
                        static_cast<int>(b->y) + 10, INK, nameOfLanguage(language));
            // Compared with the language in use, so the ring moves in the same frame as the
            // choice.
            if (language == currentLanguage()) drawRingAround(*b, 2, CHOSEN);
        }
}

void OptionsScene::drawControls() const {
    Platform& p = platform();
    const int text = font(fontsize::PX24);
    const KeyBindings& keys = Input::getInstance().bindings();
    for (int plate = 0; plate < btn::OPT_KEY_PLATES; ++plate) {
        const Button* b = layer.find(btn::OPT_KEY_ROW + plate);
        // The loop runs over every place a page can have; one with fewer actions leaves some
        // without a button.
        if (!b) continue;
        // The words stand clear of the plate's tab, in the middle of its face.
        const int x = static_cast<int>(b->x), y = static_cast<int>(b->y) + 3;
        // The same call answerClick makes, so the name on a plate is the action a click on it will
        // bind.
        const Action action = actionOnPlate(keysPageShown, plate);
        drawTextBox(textbox::OPTIONS_ACTION, x + 30, y, INK, actionName(action));
        const Key key = keys.keyOf(action);
        if (waiting == action) {
            drawTextBox(textbox::OPTIONS_KEY, x + KEY_NAME_DX - 40, y, FOCUS, tr("press a key..."));
            drawRingAround(*b, 2, FOCUS);
        } else {
            drawTextBox(textbox::OPTIONS_KEY, x + KEY_NAME_DX, y, key == KEY_NONE ? SOFT_INK : INK,
                        key == KEY_NONE ? std::string(tr("none")) : p.keyLabel(key));
        }
        // Marks the action that the last binding took its key from, to show where the swap landed.
        if (swapped == action) drawRingAround(*b, 2, CHOSEN);
    }
    if (KEY_PAGES > 1)
        p.drawString(KEY_PAGE_NUMBER_X, KEY_PAGE_ARROWS_Y + 12, INK, text,
                     sentence("%d/%d", keysPageShown + 1, KEY_PAGES));
    if (const Button* b = layer.find(btn::OPT_DEFAULTS))
        drawTextBox(textbox::OPTIONS_TAB, static_cast<int>(b->x) + textbox::OPTIONS_TAB_X, static_cast<int>(b->y) + 12,
                    QUESTION_COLOUR, tr("Defaults"));
    // The hint changes with the state: how to give up or clear the key while one is awaited,
    // otherwise how to begin.
    drawTextBox(
        textbox::OPTIONS_KEYS_HINT, DEFAULTS_X + 230, DEFAULTS_Y + 14, SOFT_INK,
        waiting != Action::Count ? tr("Esc: cancel   Backspace: no key") : tr("Click an action, then press its key"));
    drawPadLegend();
}
