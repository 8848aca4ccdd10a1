/*
 * Chooses the next button from a short reading of the battlefield; the clicking itself is
 * inherited from the greedy player. A wanted and ready skill goes first, otherwise every card that
 * can be paid for is scored and the best one wins. Nothing is remembered between calls but the
 * inherited click state, so each choice rests on the battle as it stands.
 */
#include "PanelSmartPlayer.h"

#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "battle/CharacterIds.h"
#include "battle/PanelPrice.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"

namespace {
constexpr int GUARD_CROWD = 2;  // enemies on the field before a guard is worth its price

bool offered(const StageScene& stage, int button) {
    return findRow(stage.panelLayer.getButtons(), &Button::id, button) != nullptr;
}

struct Field {
    bool bossOut = false;
    int enemies = 0;
    bool hutLow = false;  // below two thirds
    bool anyoneHurt = false;
    int shooters = 0;
};

Field readField(const Battle& battle) {
    Field f;
    f.bossOut = battle.bossPresent;
    f.enemies = static_cast<int>(battle.enemies.size());
    for (const Character& ally : battle.allies) {
        if (ally.type == unit::BASE) {
            // Whole numbers avoid a division: of 100 health, 66 is low (198 < 200) and 67 is not
            // (201).
            f.hutLow = ally.hp * 3 < ally.maxHp * 2;
            f.anyoneHurt = f.anyoneHurt || ally.hp < ally.maxHp;
            continue;
        }
        f.anyoneHurt = f.anyoneHurt || ally.hp < ally.maxHp;
        const Ally* row = findRow(ALLIES, &Ally::type, ally.type);
        // Every ally but healers and boosters counts as a shooter here, guards and frost-callers
        // too.
        if (row && row->numbers.attackKind != AllyAttack::Heal && row->numbers.attackKind != AllyAttack::Boost)
            ++f.shooters;
    }
    return f;
}

// How much the field wants one more of this ally, before counting those there.
double want(const Ally& ally, const Field& field) {
    // These weights matter only against each other, since the caller divides them by the number
    // already standing plus one.
    switch (ally.numbers.attackKind) {
    case AllyAttack::Aimed:
    case AllyAttack::Ring:
        return 3.0;
    case AllyAttack::Heal:
        return field.anyoneHurt ? 2.5 : 0.5;
    case AllyAttack::Boost:
        return field.shooters >= 3 ? 2.0 : 0.5;
    case AllyAttack::Guard:
        return field.enemies >= GUARD_CROWD ? 2.8 : 1.0;
    case AllyAttack::Chill:
        return field.enemies >= PanelSmartPlayer::SKILL_CROWD || field.bossOut ? 2.6 : 1.0;
    }
    return 0.0;
}
}  // namespace

int PanelSmartPlayer::choose(const StageScene& stage) const {
    if (wantsDoubleSpeed && !speedClicked) return btn::SPEED_X2;
    const Battle& battle = stage.battle;
    const BattleState& state = battle.state;
    const Field field = readField(battle);

    const bool skillWanted = field.bossOut || field.enemies >= SKILL_CROWD || field.hutLow;
    bool skillSoon = false;
    for (const PanelSlot& slot : PANEL_SLOTS) {
        if (!offered(stage, slot.skill)) continue;
        const int cooldown = state.skillCooldown[slot.type];
        if (skillWanted && skillReady(cooldown, state.magic)) return slot.skill;
        // A skill that is ready but not wanted now also counts as soon, so its magic is kept back
        // for when it is.
        skillSoon = skillSoon || cooldown <= SKILL_SOON;
    }

    const std::array<int, 100> living = battle.countAlliesByType();
    // The reserve is taken off before the price is compared: with 250 magic and 100 kept, a card
    // must be payable from 150.
    const int keep = skillSoon ? SKILL_MAGIC_NEEDED : 0;
    int best = -1;
    double bestScore = 0.0;
    int bestPrice = 0;
    for (const PanelSlot& slot : PANEL_SLOTS) {
        if (!offered(stage, slot.card)) continue;
        const int price = battle.priceOf(slot.type);
        if (!canPay(state.magic - keep, price)) continue;
        const Ally* ally = findRow(ALLIES, &Ally::type, slot.type);
        if (!ally) continue;
        // Each ally of a type already standing lowers the wish for another. With two enemies out
        // and none hurt, a first shooter scores 3.0 and beats a guard at 2.8; with one shooter
        // there, a second scores 1.5 and the guard wins.
        const double score = want(*ally, field) / (1 + living[slot.type]);
        // On an equal score and an equal price the earlier slot stays.
        if (best < 0 || score > bestScore || (score == bestScore && price < bestPrice)) {
            best = slot.card;
            bestScore = score;
            bestPrice = price;
        }
    }
    return best;
}
