#include "battle/StageScene.h"

// The deployment panel: summon cards, skill buttons and the speed buttons.
// Built when the scene is built and on every restart, after the battle record
// is reset. Empty until the panel arrives.
void StageScene::buildPanel() {}

// The player's clicks on the panel, once per drawn frame, in the first update
// pass only. Empty until the panel arrives.
void StageScene::handleCommands() {}
