#include "battle/EffectList.h"
#include "battle/StageScene.h"

// The battle screen, back to front. The panel's labels, the magic display and
// the opening and end overlays follow the panel layer.
void StageScene::drawBattle() {
    worldLayer.draw(cameraX);
    for (const Character& ally : allies) ally.draw(cameraX);
    for (const Bullet& bullet : allyBullets) bullet.draw(cameraX);
    for (const Character& enemy : enemies) enemy.draw(cameraX);
    for (const Bullet& bullet : enemyBullets) bullet.draw(cameraX);
    drawEffects(effects, static_cast<int>(cameraX));
    panelLayer.draw(cameraX);
}
