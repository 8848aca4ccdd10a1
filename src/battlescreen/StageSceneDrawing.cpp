#include "assets/FocusRing.h"
#include "base/Input.h"
#include "battlescreen/AllyGauges.h"
#include "battlescreen/AllySpread.h"
#include "battlescreen/HutLooks.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/BattleHud.h"
#include "battle/CharacterIds.h"
#include "battlescreen/EffectDrawing.h"
#include "battlescreen/EndlessHud.h"
#include "battle/PanelPrice.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"
#include "battlescreen/UnitDrawing.h"
#include "battlescreen/WaveWarning.h"

namespace {
// A sprite drawn n pixels right of its place is one drawn as if the view stood n further left.
void drawSprites(const std::vector<Character>& units, const UnitPictures& pictures, double cameraX,
                 const std::vector<int>& nudges) {
    for (std::size_t i = 0; i < units.size(); ++i) drawUnitSprite(units[i], pictures, cameraX - nudges[i]);
}
void drawUnits(const std::vector<Character>& units, const UnitPictures& pictures, double cameraX) {
    for (const Character& unit : units) drawUnit(unit, pictures, cameraX);
}
void drawBullets(const std::vector<Bullet>& bullets, double cameraX) {
    for (const Bullet& bullet : bullets) drawBullet(bullet, cameraX);
}
}  // namespace

// The battle screen, back to front: the field with everything on it, the
// effects, the cut-in showing, then the top bar and the panel over all of it.
void StageScene::drawBattle() const {
    const double cameraX = battle.cameraX;
    const BattleState& state = battle.state;
    worldLayer.draw(cameraX);
    const std::vector<int> nudges = spreadOnSpots(battle.allies);
    drawSprites(battle.allies, unitPictures, cameraX, nudges);
    drawHutDamage(battle.allies, cameraX);
    drawBullets(battle.allyBullets, cameraX);
    drawUnits(battle.enemies, unitPictures, cameraX);
    drawBullets(battle.enemyBullets, cameraX);
    drawAllyGauges(battle.allies, cameraX, nudges);
    drawFieldEffects(battle.effects, static_cast<int>(cameraX));
    cutIns.draw();
    drawTopBar();
    panelLayer.draw(cameraX);
    drawPadCursor();
    drawMagicReadout(state.magic);
    drawCooldownCovers(state.skillCooldown);
    if (state.won) drawWinOverlay(state.endFrames);
    if (state.lost) drawLoseOverlay(state.endFrames);
}

// The card the pad has chosen, while the pad plays and the battle runs.
void StageScene::drawPadCursor() const {
    if (!Input::getInstance().padInUse() || battle.paused) return;
    if (const Button* card = panelLayer.find(PANEL_SLOTS[padSlot].card)) drawFocusRing(*card);
}

// Over the finished battle screen, then the opening flash over all of it. Once
// the battle is decided its banner owns the screen, so only the pause is drawn.
void StageScene::drawAids() const {
    const BattleState& state = battle.state;
    if (!state.won && !state.lost) {
        drawSpeedSelection(panelLayer, battle.speedMode);
        std::array<int, 100> prices{};
        const std::array<int, 100> living = battle.countAlliesByType();  // one pass over the allies a frame
        for (const PanelSlot& slot : PANEL_SLOTS) prices[slot.type] = summonPrice(slot.type, living[slot.type]);
        drawCardPrices(panelLayer, prices, state.magic);
        drawCardCounts(panelLayer, living);
        drawSkillReadiness(panelLayer, state.skillCooldown, state.magic);
        drawRefusal(panelLayer, refusedButton, refusalFrames);
        double hutHp = 0.0;
        int hutMaxHp = 0;
        for (const Character& ally : battle.allies)
            if (ally.type == unit::BASE) {
                hutHp = ally.hp;
                hutMaxHp = ally.maxHp;
                break;
            }
        drawHutGauge(hutHp, hutMaxHp);
        if (battle.setup.endless()) {
            drawEndlessHud(battle, unitPictures);
        } else {
            drawScriptProgress(timetable(), state.frameCount);
            if (warningShown(timetable(), state.frameCount)) drawWaveWarning(state.frameCount);
        }
        foes.draw();
        // the pause menu has the screen to itself; a hint's own pause shows the hint
        if (!battle.paused || hintHolds) hints.draw(Input::getInstance().padPlays());
    }
    // The whole screen, its aids too, fades in from white.
    drawOpeningFlash(state.frameCount);
    if (battle.paused && !hintHolds) pauseMenu.draw();
    drawPauseButton(pauseLayer, battle.paused);
}
