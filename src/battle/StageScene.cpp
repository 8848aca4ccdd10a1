/*
 * Builds the screen layers around a Battle and runs its frames. The constructor and restart share
 * build, so both set up the layers the same way. play advances the battle before drawing, so the
 * screen shows the state after this frame's commands.
 */
#include "battle/StageScene.h"

#include "assets/PageImages.h"
#include "assets/StageTable.h"
#include "battle/BattleAids.h"

StageScene::StageScene(const BattleSetup& setup) : battle(setup) { build(); }

std::optional<ScreenSpot> StageScene::speakerSpot() const { return ScreenSpot{SPEAKER_X, SPEAKER_Y}; }

void StageScene::restart() {
    battle.restart();
    build();
}

void StageScene::build() {
    // Emptied first, or a restart would stack a second set of images on the old one.
    worldLayer.clear();
    panelLayer.clear();
    buildPanel();
    addBackdrops();
    buildPause();
}

// The stage's background, which scrolls, and the panel's backing, which does not.
void StageScene::addBackdrops() {
    worldLayer.addScrollingImage(Battle::FIELD_WIDTH / 2, SCREEN_HEIGHT / 2,
                                 stageRow(battle.stageNumber()).background);
    panelLayer.addFixedImage(285, 670, PANEL_BACK_IMAGE);
    panelLayer.addFixedImage(605, 670, PANEL_END_IMAGE);
}

void StageScene::buildPause() {
    pauseLayer.clear();
    pauseLayer.addButton(PAUSE_BUTTON_X, PAUSE_BUTTON_Y, PAUSE_BUTTON);
}

void StageScene::play(const BattleCommands& commands) {
    battle.frame(commands);
    drawBattle();
    drawAids();
}
