#include "app/Game.h"
#include "app/Input.h"
#include "app/Platform.h"

// The title page only for now; the stage select and candy page come later.
void Game::buildPage(int page) {
    menuLayer.clear();
    menuPage = page;
    if (page == 0) {
        menuLayer.addFixedImage(512, 384, "r/title.png");
        menuLayer.addButton(0, 0, 55);
    }
}

void Game::menuFrame() {
    int clicked = menuLayer.clickedButton();
    if (clicked == 55) {
        launching = true;
        chosenStage = 1;
    }
    menuLayer.draw();
    if (launching) ++fadeFrames;
    startChosenStage();
}

void Game::buyLevel(int) {}
void Game::handleMenuClick(int) {}
void Game::drawStageSelect() {}
void Game::drawCandyPage() {}
void Game::drawLaunchFade() {}
