#include "base/SceneManager.h"
#include "battle/BattleAids.h"
#include "battle/BattleHud.h"
#include "battle/CharacterIds.h"
#include "battle/CharacterList.h"
#include "battle/PanelPrice.h"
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

// Over the finished battle screen. Once the battle is decided its banner owns
// the screen, so only the pause is drawn.
void StageScene::drawAids() const {
    if (!battle.won && !battle.lost) {
        drawSpeedSelection(panelLayer, SceneManager::getInstance().getSpeedMode());
        const std::array<int, 100> living = countAlliesByType();
        std::array<int, 100> prices{};
        for (const PanelSlot& slot : PANEL_SLOTS)
            if (const CharacterType* row = CharacterList::getInstance().find(slot.type))
                prices[slot.type] = summonPrice(row->cost, living[slot.type]);
        drawCardPrices(panelLayer, prices, battle.magic);
        drawSkillReadiness(panelLayer, battle.skillCooldown, battle.magic);
        double hutHp = 0.0;
        int hutMaxHp = 0;
        for (const Character& ally : allies)
            if (ally.type == unit::BASE) {
                hutHp = ally.hp;
                hutMaxHp = ally.maxHp;
                break;
            }
        drawHutGauge(hutHp, hutMaxHp);
    }
    if (paused) drawPauseOverlay();
    drawPauseButton(pauseLayer, paused);
}
