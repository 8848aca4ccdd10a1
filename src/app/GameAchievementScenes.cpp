// Game's part in the achievements, beside its replays' (GameReplayScenes.cpp):
// the facts checked after each frame, where the announcement stands, the page.
#include "app/Game.h"

#include <algorithm>

#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"
#include "battlescreen/WaveWarning.h"
#include "platform/Screen.h"
#include "replay/BattleStats.h"
#include "scenes/MenuTables.h"

// A battle of the game's own stages counts as it goes: what it has done so far
// (a skill's sweep, the enemies defeated, the allies summoned); its win or loss
// counts once decided, when Game hands on its result (finishBattle).
void Game::followAchievements() {
    const BattleStats* stats = replayDesk->battleStats();
    if (currentScene() != SceneId::Battle || !stats || battleScene->battle.setup.playerStage) {
        checkAchievements(nullptr);
        return;
    }
    BattleFacts facts = battleFacts(battleScene->battle.result(), stats->hutLowest, stats->samples.front().hutHp);
    facts.won = facts.lost = false;
    checkAchievements(&facts);
}

void Game::checkAchievements(const BattleFacts* battle) {
    AchievementFacts facts;
    facts.progress = GameAchievements::progressOf(save, stars.stars());
    for (int difficulty = 0; difficulty < ENDLESS_DIFFICULTIES; ++difficulty)
        facts.progress.endlessBestWave = std::max(facts.progress.endlessBestWave, endless.bestEndlessWave(difficulty));
    facts.progress.dailyStreak = dailyBook.longestStreak();
    facts.battle = battle;
    achievements.check(facts);
}

// Where each page has room for the announcement: in a battle clear of the panel
// and the lanes, under the result's title, over the title's fuzzballs, the stage
// preview's top, the candy shop's sweets, and else the top right, clear of the speaker.
ScreenSpot Game::toastSpot() const {
    constexpr int RIGHT = SCREEN_WIDTH - 10 - AchievementToast::WIDTH;
    switch (currentScene()) {
    case SceneId::Battle: {
        // Right of the panel while the allies leave room there, else under the top bar's rail.
        constexpr int PANEL_END = SLOT_STEP * (ALLY_COUNT - 1) + PANEL_TILE_W + PANEL_END_W;
        return RIGHT >= PANEL_END ? ScreenSpot{RIGHT, SCREEN_HEIGHT - 10 - AchievementToast::HEIGHT}
                                  : ScreenSpot{RIGHT, PROGRESS_BOTTOM + 8};
    }
    case SceneId::Clear:
    case SceneId::GameOver:  // under the title, clear of the records' line over it
        return {RIGHT, 228};
    case SceneId::Menu:
        return menuScene->getPage() == PAGE_TITLE   ? ScreenSpot{RIGHT, 596}
               : menuScene->getPage() == PAGE_CANDY ? ScreenSpot{470, 100}
                                                    : ScreenSpot{RIGHT - 14, 236};
    default:
        return {RIGHT, 8};
    }
}

void Game::showAchievements() {
    achievementPage->open(achievements.book());
    pending.push_back({SceneChange::Kind::Push, SceneId::Achievements, 0});
}
