#include <algorithm>

#include "base/FindRow.h"
#include "base/SafeMath.h"
#include "battle/Battle.h"
#include "battle/EffectIds.h"
#include "battle/EffectKinds.h"
#include "battle/EffectList.h"
#include "battle/SkillAmounts.h"

namespace {
constexpr double CUT_IN_X = 0.0, CUT_IN_Y = 400.0;

// Skill damage is plain: only invincibility stops it; freezing and the
// unit's factors play no part. The tally credits it to the skill's ally.
void damageEach(std::vector<Character>& units, int amount, BattleTally& tally, int type) {
    int hit = 0;
    for (Character& unit : units) {
        const double hpBefore = unit.hp;
        unit.takeDamage(amount);
        tally.addDamage(type, hpBefore, unit.hp);
        if (hpBefore > 0 && unit.hp < hpBefore) ++hit;
    }
    tally.mostHitBySkill = std::max(tally.mostHitBySkill, hit);
}
}  // namespace

// Each skill goes through the lists in order, once per pass; the version is
// chosen by the level at the moment of firing.
void Battle::activateSkill(int type) {
    const SkillAmounts* amounts = skillAmountsOf(type);
    const EffectKind* cutIn = findRow(EFFECT_KINDS, &EffectKind::allyType, type);
    if (!amounts || !cutIn) return;
    const SkillStep& step = amounts->version[setup.skillUpgraded(type) ? 1 : 0];

    switch (amounts->kind) {
    case SkillKind::Freeze:
        for (Character& enemy : enemies) {
            addEffect(effects, enemy.x, enemy.y, fx::ICE);
            enemy.freezeFrames += static_cast<int>(step.first);
        }
        damageEach(enemies, step.second, tally, type);
        break;
    case SkillKind::Heal:
        for (Character& ally : allies) {
            ally.regenFrames = static_cast<int>(step.first);
            ally.hp = ally.maxHp;
        }
        break;
    case SkillKind::Haste:
        // A long battle fires this again and again: the cap stops at the int limit.
        for (Character& ally : allies)
            ally.maxHp = clampToInt(ally.maxHp + static_cast<long long>(step.first) * ally.maxHp / 100);
        for (Character& ally : allies) ally.hasteFrames += step.second;
        break;
    case SkillKind::Toughen:
        for (Character& ally : allies) ally.multiplyDamageTaken(step.first);
        for (Character& ally : allies) ally.invincibleFrames = step.second;
        break;
    case SkillKind::Reach:
        for (Character& ally : allies) ally.reach = truncateToInt(ally.reach * step.first);
        damageEach(enemies, step.second, tally, type);
        break;
    case SkillKind::Strengthen:
        for (Character& ally : allies) ally.multiplyAttackFactor(step.first);
        damageEach(enemies, step.second, tally, type);
        break;
    case SkillKind::Repel:
        for (Character& enemy : enemies) enemy.addKnockback(step.first);
        damageEach(enemies, step.second, tally, type);
        break;
    case SkillKind::Chill:
        for (Character& enemy : enemies) enemy.chillFor(static_cast<int>(step.first));
        damageEach(enemies, step.second, tally, type);
        break;
    }
    if (setup.endless()) endless::capSkillGains(allies, setup);
    addEffect(effects, CUT_IN_X, CUT_IN_Y, cutIn->id);
    // The second version's card has a picture and texts of its own.
    effects.back().upgraded = setup.skillUpgraded(type);
    tell(BattleEventKind::SKILL_FIRED, type);
}
