#include "base/Input.h"
#include "base/Random.h"
#include "base/SceneManager.h"
#include "base/SoundPlayer.h"
#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "battle/CharacterIds.h"
#include "battle/CharacterList.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"
#include "battle/PanelPrice.h"
#include "battle/StageScene.h"

namespace {
constexpr int SUMMON_Y = 500;
constexpr int SUMMON_Y_SPREAD = 30;  // summoned allies stand at y 500 to 529
constexpr double PRICE_PROBE_X = -200.0, PRICE_PROBE_Y = -200.0;
}  // namespace

// The player's clicks on the panel, once per drawn frame in the first update
// pass. A command acts on the frame the button is released over it.
void StageScene::handleCommands() {
    int clicked = panelLayer.clickedButton();
    // A key is a click on its button: the same tests of price and cooldown below.
    if (clicked < 0) clicked = keyedButton();
    // Drawn every frame, clicked or not, so a seed fixes the battle whatever the player does.
    const int yOffset = randomBelow(SUMMON_Y_SPREAD);
    const Input& input = Input::getInstance();
    if (input.getLeft() == 1) addEffect(effects, input.getMouseX(), input.getMouseY(), fx::CLICK_RING);

    SoundPlayer& sound = SoundPlayer::getInstance();
    if (clicked == btn::SPEED_X2) {
        SceneManager::getInstance().setSpeedMode(2);
        sound.play(SoundId::SpeedSwitch);
    } else if (clicked == btn::SPEED_X1) {
        SceneManager::getInstance().setSpeedMode(1);
        sound.play(SoundId::SpeedSwitch);
    } else if (const PanelSlot* card = slotOfCard(clicked)) {
        summonAlly(card->type, yOffset);
    } else if (const PanelSlot* skill = slotOfSkill(clicked)) {
        int& cooldown = battle.skillCooldown[skill->type];
        if (skillReady(cooldown, battle.magic)) {
            activateSkill(skill->type);
            cooldown = SKILL_COOLDOWN;
            ++tally.skillsFired;
        } else {
            sound.play(SoundId::SummonRefused);
        }
    }
}

int StageScene::keyedButton() const {
    for (Key key : Input::getInstance().keysPressed()) {
        if (key == KEY_TAB)
            return SceneManager::getInstance().getSpeedMode() == 2 ? btn::SPEED_X1 : btn::SPEED_X2;
        for (const PanelSlot& slot : PANEL_SLOTS) {
            // A slot's keys do nothing while its ally is not on the panel.
            if (key == slot.cardKey && panelLayer.find(slot.card)) return slot.card;
            if (key == slot.skillKey && panelLayer.find(slot.skill)) return slot.skill;
        }
    }
    return -1;
}

void StageScene::summonAlly(int type, int yOffset) {
    const int living = countAlliesByType()[type];
    // The type's cost is read from a unit built for the purpose and thrown away.
    const int baseCost = CharacterList::getInstance().create(PRICE_PROBE_X, PRICE_PROBE_Y, type).cost;
    const int price = summonPrice(baseCost, living);
    SoundPlayer& sound = SoundPlayer::getInstance();
    if (!canPay(battle.magic, price)) {
        sound.play(SoundId::SummonRefused);
        return;
    }
    spawn(cameraX, SUMMON_Y + yOffset, type, SIDE_ALLY);
    battle.magic -= price;
    if (const Ally* ally = findRow(ALLIES, &Ally::type, type)) sound.play(ally->summoned);
}

std::array<int, 100> StageScene::countAlliesByType() const {
    std::array<int, 100> counts{};
    for (const Character& ally : allies) ++counts[ally.type];
    return counts;
}
