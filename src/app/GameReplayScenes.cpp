#include <utility>

#include "app/Game.h"
#include "assets/ButtonIds.h"
#include "battlescreen/StageScene.h"
#include "scenes/MenuTables.h"
#include "scenes/StageRecords.h"
#include "scenes/StageStarMarks.h"

// What the replays follow after the top scene's frame: the battle's frame is
// recorded, the result pages carry their panel, and the title page and the
// stage select their way to the replays page.
void Game::followReplays() {
    switch (currentScene()) {
    case SceneId::Battle:
        replayDesk->battleFrame(*battleScene);
        break;
    case SceneId::Clear:
    case SceneId::GameOver:
        if (replayDesk->resultPanel.frame() && replayDesk->lastReplay()) watchReplay(*replayDesk->lastReplay());
        break;
    case SceneId::Menu:
        followMenu();
        break;
    case SceneId::Replays:
    case SceneId::Playback:
    case SceneId::Options:
    case SceneId::Achievements:
    case SceneId::Ending:
        break;
    }
}

// The title page and the stage select each show the way to the replays page.
// A click counts on the page it was aimed at: the page of the last frame (a
// click on the title page also turns the menu to the stage select).
void Game::followMenu() {
    const int shown = menuScene->getPage();
    const int aimed = std::exchange(replayDesk->menuPageShown, shown);
    if (fade.running() || shown == PAGE_CANDY) return;
    if (shown == PAGE_STAGES) {
        drawStageRecords(*menuScene, replayDesk->records(), save.getDifficulty());
        drawStageStars(*menuScene, stars.stars(), save.getDifficulty());
    }
    entryOf(shown).draw();
    const int clicked = aimed != PAGE_CANDY ? entryOf(aimed).clickedButton() : -1;
    if (clicked != btn::REPLAYS && clicked != btn::OPTIONS && clicked != btn::ACHIEVEMENTS) return;
    // The title page's click turned the menu too; the way back leads to the title.
    if (shown != aimed) {
        menuScene->buildPage(aimed);
        replayDesk->menuPageShown = aimed;
    }
    if (clicked == btn::REPLAYS) showReplays();
    if (clicked == btn::OPTIONS) showOptions();
    if (clicked == btn::ACHIEVEMENTS) showAchievements();
}

const Layer& Game::entryOf(int page) const {
    return page == PAGE_TITLE ? replayDesk->titleEntry : replayDesk->stagesEntry;
}

// What the archive still writes is on the page too.
void Game::showReplays() {
    replayDesk->archive().wait();
    replayDesk->replaysPage.open(replayDesk->archive().folder());
    pending.push_back({SceneChange::Kind::Push, SceneId::Replays, 0});
}

void Game::watchReplay(const Replay& replay) {
    replayDesk->playback.load(replay);
    pending.push_back({SceneChange::Kind::Push, SceneId::Playback, 0});
}

// A damaged file is refused on the playback's own page, which says why.
void Game::watchReplayFile(const std::string& path) {
    replayDesk->playback.loadFile(path);
    pending.push_back({SceneChange::Kind::Push, SceneId::Playback, 0});
}

// Back to the scene under the top one.
void Game::popTop() {
    if (stack.size() > 1) pending.push_back({SceneChange::Kind::Pop, stack[stack.size() - 2], 0});
}
