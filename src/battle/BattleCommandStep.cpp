#include "assets/AllyTable.h"
#include "battle/Battle.h"
#include "battle/CharacterIds.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"
#include "battle/PanelPrice.h"

namespace {
constexpr int SUMMON_Y = 500;
constexpr int SUMMON_Y_SPREAD = 30;  // summoned allies stand at y 500 to 529
}  // namespace

// The player's commands, once per drawn frame in the first update pass. A card
// or skill whose ally is not on the panel does nothing.
void Battle::applyCommands(const BattleCommands& commands) {
    // Drawn every frame, commanded or not, so a seed fixes the battle whatever the player does.
    const int yOffset = random.below(SUMMON_Y_SPREAD);
    if (commands.pressed) addEffect(effects, commands.pressX, commands.pressY, fx::CLICK_RING);

    const auto onPanel = [&](int slot) { return slot >= 0 && slot < ALLY_COUNT && setup.onPanel(slot); };
    if (commands.speed == 1 || commands.speed == 2) {
        speedMode = commands.speed;
        tell(BattleEventKind::SPEED_CHANGED, speedMode);
    } else if (onPanel(commands.card)) {
        summonAlly(ALLIES[commands.card].type, yOffset);
    } else if (onPanel(commands.skill)) {
        pressSkill(ALLIES[commands.skill].type);
    }
}

void Battle::pressSkill(int type) {
    int& cooldown = state.skillCooldown[type];
    if (!skillReady(cooldown, state.magic)) {
        tell(BattleEventKind::REFUSED, type);
        ++tally.refusals;
        return;
    }
    activateSkill(type);
    cooldown = SKILL_COOLDOWN;
    ++tally.skillsFired;
}

void Battle::summonAlly(int type, int yOffset) {
    const int price = priceOf(type);
    if (!canPay(state.magic, price)) {
        tell(BattleEventKind::REFUSED, type);
        ++tally.refusals;
        return;
    }
    spawn(cameraX, SUMMON_Y + yOffset, type, SIDE_ALLY);
    state.magic -= price;
    tally.magicSpent += price;
    tell(BattleEventKind::SUMMONED, type);
}

int Battle::priceOf(int type) const { return summonPrice(type, countAlliesByType()[type]); }

std::array<int, 100> Battle::countAlliesByType() const {
    std::array<int, 100> counts{};
    for (const Character& ally : allies) ++counts[ally.type];
    return counts;
}
