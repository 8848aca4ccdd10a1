/*
 * Draws one frame of the battle from its current state without changing it; later calls paint over
 * earlier ones. drawBattle lays down field, units, effects, panel and result banner, and drawAids
 * adds prices, readiness, hut gauge and pause on top, so it has to run second.
 */
#include "battle/BattleAids.h"
#include "battle/BattleHud.h"
#include "battle/CharacterIds.h"
#include "battle/EffectList.h"
#include "battle/PanelSlots.h"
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
void StageScene::drawBattle() const {
    const double cameraX = battle.cameraX;
    const BattleState& state = battle.state;
    worldLayer.draw(cameraX);
    drawUnits(battle.allies, cameraX);
    drawBullets(battle.allyBullets, cameraX);
    drawUnits(battle.enemies, cameraX);
    drawBullets(battle.enemyBullets, cameraX);
    // Effects lie over both sides' units and bullets but under the panel, which is drawn next.
    drawEffects(battle.effects, static_cast<int>(cameraX));
    panelLayer.draw(cameraX);
    drawMagicDisplay(state.magic);
    drawPanelLabels(battle.setup, battle.countAlliesByType(), state.skillCooldown);
    drawOpeningFlash(state.frameCount);
    if (state.won) drawWinOverlay(state.endFrames);
    if (state.lost) drawLoseOverlay(state.endFrames);
}

// Over the finished battle screen. Once the battle is decided its banner owns
// the screen, so only the pause is drawn.
void StageScene::drawAids() const {
    const BattleState& state = battle.state;
    if (!state.won && !state.lost) {
        drawSpeedSelection(panelLayer, battle.speedMode);
        std::array<int, 100> prices{};
        // Indexed by type id, not by panel position; types without a slot keep price 0.
        for (const PanelSlot& slot : PANEL_SLOTS) prices[slot.type] = battle.priceOf(slot.type);
        drawCardPrices(panelLayer, prices, state.magic);
        drawSkillReadiness(panelLayer, state.skillCooldown, state.magic);
        double hutHp = 0.0;
        int hutMaxHp = 0;
        // The first base in the list supplies the gauge; with none there, both values stay 0.
        for (const Character& ally : battle.allies)
            if (ally.type == unit::BASE) {
                hutHp = ally.hp;
                hutMaxHp = ally.maxHp;
                break;
            }
        drawHutGauge(hutHp, hutMaxHp);
    }
    if (battle.paused) drawPauseOverlay();
    drawPauseButton(pauseLayer, battle.paused);
}
