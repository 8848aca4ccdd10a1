#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/Layer.h"
#include "base/Scene.h"
#include "battle/Effect.h"
#include "battle/EndlessSetup.h"
#include "scenes/CandyRows.h"
#include "scenes/DailyPage.h"
#include "scenes/PlayerStageShelf.h"
#include "scenes/StagePages.h"

class SaveData;
struct PersonalRecords;
struct EndlessRecords;

// What takeChosenStage reports for one of the player's own stages (chosenPlayerStage says which),
// and for the daily battle.
inline constexpr int PLAYER_STAGE_CHOSEN = -1;
inline constexpr int DAILY_CHOSEN = -2;
// What it reports for the endless battle (chosenEndless says on which field and difficulty).
inline constexpr int ENDLESS_CHOSEN = -3;

// The menu: the title page, the stage select and the candy page. It reads and
// changes the save record it is given (candy, levels, difficulty) and reports
// a stage the player chose; Game fades into that stage's battle while the menu
// runs on below the fade, so a later stage click changes the stage that opens.
// It is never done; its next entry starts again on the title page.
class MenuScene : public Scene {
public:
    // playerStages: the folder of the player's own stage files ("" for none).
    explicit MenuScene(SaveData& save, std::string playerStages = "");
    void frame() override;
    bool isDone() const override { return false; }
    // Back to the title page with no effects and nothing chosen.
    void rearm() override;
    std::optional<ScreenSpot> speakerSpot() const override;

    // The stage (1 to STAGE_COUNT) clicked in the last frame, PLAYER_STAGE_CHOSEN
    // for one of the player's, DAILY_CHOSEN for the daily battle, ENDLESS_CHOSEN for the
    // endless battle, or 0; taking it clears it.
    int takeChosenStage();
    // The chapter whose ending the player asked to see again, or 0; taking it clears it.
    int takeChosenEnding() { return std::exchange(chosenEnding, 0); }
    // What the Daily page shows of today: Game tells it before each frame.
    void showDaily(const DailyDate& today, std::optional<DailyBest> best, int streak);
    // EXPORT clicked in the last frame; taking it clears it. The page then shows
    // what the export said until the player leaves it or the day changes.
    bool takeDailyExport();
    void showDailyNote(std::string note) { daily.note = std::move(note); }
    const DailyPageFacts& dailyShown() const { return daily; }
    // The player's stage clicked last.
    std::shared_ptr<const PlayerStage> chosenPlayerStage() const { return chosenPlayer; }
    // The endless battle as the endless page has it now (the seed is the game's to draw).
    EndlessSetup chosenEndless() const;
    void showEndlessRecords(const EndlessRecords* records) { shownEndless = records; }
    // The stage whose field the endless page has chosen.
    int endlessFieldShown() const { return endlessField; }
    // The records whose wins mark the player's stages cleared (the game's own are in the save).
    void showRecords(const PersonalRecords* records) { shownRecords = records; }
    // The player's stage on a button of the page shown, or null.
    const PlayerStage* playerStageOn(int button) const;
    // The stage select's pages and the one shown.
    const std::vector<StagePage>& stagePagesShown() const { return pages; }
    int stagePageShown() const { return stagePage; }
    void showStagePage(int page);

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
    void addStageButtons();
    void drawStagePageName();
    // The page shown is of a chapter the player has not opened yet.
    bool pageLocked() const;
    void drawLockedChapter();
    void drawPlayerStageNote();
    bool playerStageCleared(const PlayerStage& stage, int difficulty) const;
    // The row of the stage whose button this is, the game's or the player's; null for none.
    const Stage* stageOnButton(int button) const;
    void drawClearedMarks();
    void countHoverFrames();
    void drawStagePreview();
    void drawCandyPage();
    int litCandyRow() const;
    void drawTitleHint();
    static std::string keysHint();
    static std::string padHint();
    void tickOnNewHover();
    // The endless page (MenuSceneEndless.cpp).
    void addEndlessButtons();
    void handleEndlessClick(int clicked);
    void drawEndlessPage();
    static bool isEndlessButton(int button);

    SaveData& save;
    EffectVector menuEffects;
    Layer menuLayer;
    int menuPage = 0;
    int candyPage = 0;  // the candy page's page of allies, kept while the menu runs
    int chosenStage = 0;
    int chosenEnding = 0;
    int hoverFrames = 0;
    int lastHovered = -1;  // the button under the mouse last frame, for the hover tick
    CandyNews candyNews;   // the last purchase's, while it shows

    std::string playerStagesFolder;
    PlayerStageShelf shelf;
    std::vector<StagePage> pages = stagePages(0);
    int stagePage = 0;  // kept when the menu comes back, so a player returns to the page they left
    std::shared_ptr<const PlayerStage> chosenPlayer;
    const PersonalRecords* shownRecords = nullptr;
    const EndlessRecords* shownEndless = nullptr;
    int endlessField = 1;  // a stage number: its battlefield
    DailyPageFacts daily;
    bool dailyExportAsked = false;
};
