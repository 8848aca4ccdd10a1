#pragma once
#include <string>

#include "assets/Layer.h"
#include "base/Scene.h"
#include "battle/Effect.h"
#include "scenes/CandyRows.h"

class SaveData;

// The menu: the title page, the stage select and the candy page. It reads and
// changes the save record it is given (candy, levels, difficulty) and reports
// a stage the player chose; Game fades into that stage's battle while the menu
// runs on below the fade, so a later stage click changes the stage that opens.
// It is never done; its next entry starts again on the title page.
class MenuScene : public Scene {
public:
    explicit MenuScene(SaveData& save);
    void frame() override;
    bool isDone() const override { return false; }
    // Back to the title page with no effects and nothing chosen.
    void rearm() override;
    std::optional<ScreenSpot> speakerSpot() const override;

    // The stage (1 to 5) clicked in the last frame, or 0; taking it clears it.
    int takeChosenStage();

    void buildPage(int page);
    // Recruits an ally or raises its level when the candy suffices.
    void buyLevel(int type);

    // Read access for tests.
    int getPage() const { return menuPage; }
    int getCandyPage() const { return candyPage; }
    int getHoverFrames() const { return hoverFrames; }
    const Layer& getLayer() const { return menuLayer; }
    const EffectVector& getEffects() const { return menuEffects; }

private:
    void handleMenuClick(int clicked);
    void addClickRing();
    void drawStageSelect();
    void drawClearedMarks();
    void countHoverFrames();
    void drawStagePreview();
    void drawCandyPage();
    int litCandyRow() const;
    void drawTitleHint();
    static std::string keysHint();
    static std::string padHint();
    void tickOnNewHover();

    SaveData& save;
    EffectVector menuEffects;
    Layer menuLayer;
    int menuPage = 0;
    int candyPage = 0;  // the candy page's page of allies, kept while the menu runs
    int chosenStage = 0;
    int hoverFrames = 0;
    int lastHovered = -1;
    CandyNews
        candyNews;  // the last purchase's, while it shows  // the button under the mouse last frame, for the hover tick
};
