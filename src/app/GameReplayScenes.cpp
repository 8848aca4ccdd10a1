#include "app/Game.h"
#include "assets/ButtonIds.h"
#include "battle/StageScene.h"
#include "scenes/MenuTables.h"
#include "scenes/StageRecords.h"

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
        if (fade.running() || menuScene->getPage() == PAGE_CANDY) break;
        if (menuScene->getPage() == PAGE_STAGES)
            drawStageRecords(menuScene->getLayer(), replayDesk->records(), save.getDifficulty());
        showEntry(menuScene->getPage() == PAGE_TITLE ? replayDesk->titleEntry : replayDesk->stagesEntry);
        break;
    case SceneId::Replays:
    case SceneId::Playback:
        break;
    }
}

// What the archive still writes is on the page too.
void Game::showEntry(const Layer& entry) {
    entry.draw();
    if (entry.clickedButton() == btn::REPLAYS) showReplays();
}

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
