#pragma once
#include <utility>
#include <string>
#include <vector>

#include "assets/Layer.h"
#include "base/Actions.h"
#include "base/Scene.h"
#include "platform/Keys.h"

class SaveData;

// The options page, over the title page, the stage select or a paused battle:
// the volumes (sliders to click, drag or step with the left and right keys),
// mute, full screen, the window's size, start over (asked twice); a language tab
// with a plate for each language; and a controls tab with every bindable action's key. Each change reaches
// settings.ini at once; the page is done when the player goes back.
class OptionsScene : public Scene {
public:
    enum class Tab { General, Language, Access, Controls };
    // What start over still waits for: the first yes, then the second.
    enum class Asking { Nothing, StartOver, StartOverSure };

    explicit OptionsScene(SaveData& save);
    // The general tab, nothing asked, the focus on the first row.
    void open();
    void frame() override;
    bool isDone() const override { return done; }
    void rearm() override { done = false; }

    // The controls tab waits for the key to give this action, or Action::Count.
    Action waitingFor() const { return waiting; }
    Tab tab() const { return shown; }
    // The controls tab's page of actions (KeyPlates.h).
    int keysPage() const { return keysPageShown; }
    Asking asking() const { return asked; }
    // The last line the page said of a change (a swap, a refusal, start over's outcome).
    const std::string& note() const { return said; }
    // Progress was erased in the last frame; taking it clears it (the game then
    // erases what it keeps beside the save, the personal records).
    bool takeStartedOver() { return std::exchange(startedOver, false); }
    const Layer& getLayer() const { return layer; }
    // The screen's slider rows, for tests: music first.
    static constexpr int SLIDER_X = 420, SLIDER_W = 360, MUSIC_Y = 150, EFFECTS_Y = 210;

private:
    bool startedOver = false;
    void build();
    void answerClick(int clicked);
    void answerKeys();
    void readKeyToBind();
    void bindKey(Key key);
    void dragSliders();
    void stepSlider(bool music, int by);
    void setVolume(bool music, int volume);
    int volumeOf(bool music) const;
    void chooseWindowSize(int preset);
    void keep() const;
    void draw() const;
    void drawGeneral() const;
    void drawLanguages() const;
    void drawAccess() const;
    void drawControls() const;

    SaveData& save;
    std::string settingsFile;
    Layer layer;
    Tab shown = Tab::General;
    Asking asked = Asking::Nothing;
    Action waiting = Action::Count;
    Action swapped = Action::Count;  // the action the last binding took its key from
    int dragging = -1;               // the slider held down, or -1
    int sampleCooldown = 0;          // frames until the effects slider's sample may play again
    int focus = 0;                   // the row the keys move on (sliders first)
    int keysPageShown = 0;           // the controls tab's page
    std::vector<int> focusRows;      // button ids in order; -1 and -2 the sliders
    std::string said;
    bool done = false;
};
