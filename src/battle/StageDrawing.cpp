#include "battle/BattleHud.h"
#include "battle/EffectList.h"
#include "battle/StageScene.h"

namespace {
void drawUnits(const std::vector<Character>& units, double cameraX) {
    for (const Character& unit : units) unit.draw(cameraX);
}
void drawBullets(const std::vector<Bullet>& bullets, double cameraX) {
    for (const Bullet& bullet : bullets) bullet.draw(cameraX);
}
}  // namespace

// The battle screen, back to front.
void StageScene::drawBattle() {
    worldLayer.draw(cameraX);
    drawUnits(allies, cameraX);
    drawBullets(allyBullets, cameraX);
    drawUnits(enemies, cameraX);
    drawBullets(enemyBullets, cameraX);
    drawEffects(effects, static_cast<int>(cameraX));
    panelLayer.draw(cameraX);
    drawMagicDisplay(battle.magic);
    drawPanelLabels(countAlliesByType(), battle.skillCooldown);
    drawOpeningFlash(battle.frameCount);
    if (battle.won) drawWinOverlay(battle.endFrames);
    if (battle.lost) drawLoseOverlay(battle.endFrames);
}
