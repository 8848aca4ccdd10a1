#include <climits>

#include "platform/HeadlessPlatform.h"
#include "battle/EffectIds.h"
#include "battle/EffectKinds.h"
#include "battle/PanelPrice.h"
#include "battle/MakeUnit.h"
#include "battle_fixture.h"
#include "battlescreen/EffectDrawing.h"
#include "panel_support.h"

namespace {
using SkillTest = BattleTest;

// The watched fields of one ally, one enemy and the base after a firing.
struct After {
    double enemyHp;
    int enemyFreeze;
    double allyHp;
    int allyRegen;
    int allyMaxHp;
    int allyHaste;
    double allyTaken;
    int allyInvincible;
    int allyReach;
    double allyAttack;
    int baseMaxHp;
    const char* card;
};

struct Field {
    Battle scene;
    explicit Field(const SaveData& save = SaveData()) : scene(savedSetup(save, 1)) {
        Character& ally = scene.allies.emplace_back(makeUnit(300, 500, unit::TAVI, scene.setup.levelOf(unit::TAVI), 0));
        ally.hp = 10;
        ally.maxHp = 100;
        ally.regenFrames = 300;
        ally.hasteFrames = 100;
        ally.reach = 251;
        Character& enemy = scene.enemies.emplace_back(makeUnit(900, 450, unit::KEDAMA1, 1, 0));
        enemy.hp = enemy.maxHp = 1000;
        enemy.freezeFrames = 50;
        enemy.damageTakenFactor = 2.0;  // skill damage ignores it
        scene.allies[0].hp = 5;
    }
    const Character& base() const { return scene.allies[0]; }
    const Character& ally() const { return scene.allies[1]; }
    const Character& enemy() const { return scene.enemies[0]; }
};
}  // namespace

// Every skill at level 9 (first version) and 10 (second), on the base, an ally
// and an enemy; fields a skill does not name keep their values.
TEST_F(SkillTest, EachSkillAtBothVersions) {
    struct Case {
        int type;
        int level;
        int cutIn;
        After after;
    };
    // clang-format off
    const Case cases[] = {
        // type        lvl  cut-in  enemy hp frz  ally hp regen maxHp haste taken inv reach attack base  card
        {unit::TAVI,    9, 107, {997,  230, 10,  300,  100,  100,  1.0,  0,  251, 1.0, 30, "r/card_tavi.png"}},
        {unit::TAVI,   10, 107, {925,  350, 10,  300,  100,  100,  1.0,  0,  251, 1.0, 30, "r/card_tavi_a.png"}},
        {unit::BRISA,   9, 108, {1000, 50,  100, 480,  100,  100,  1.0,  0,  251, 1.0, 30, "r/card_brisa.png"}},
        {unit::BRISA,  10, 108, {1000, 50,  100, 600,  100,  100,  1.0,  0,  251, 1.0, 30, "r/card_brisa_a.png"}},
        {unit::ORIEL,   9, 109, {1000, 50,  10,  300,  120,  700,  1.0,  0,  251, 1.0, 36, "r/card_oriel.png"}},
        {unit::ORIEL,  10, 109, {1000, 50,  10,  300,  130,  820,  1.0,  0,  251, 1.0, 39, "r/card_oriel_a.png"}},
        {unit::PIMMA,   9, 110, {1000, 50,  10,  300,  100,  100,  0.7,  300, 251, 1.0, 30, "r/card_pimma.png"}},
        {unit::PIMMA,  10, 110, {1000, 50,  10,  300,  100,  100,  0.65, 360, 251, 1.0, 30, "r/card_pimma_a.png"}},
        {unit::DESSA,   9, 111, {997,  50,  10,  300,  100,  100,  1.0,  0,  301, 1.0, 30, "r/card_dessa.png"}},
        {unit::DESSA,  10, 111, {990,  50,  10,  300,  100,  100,  1.0,  0,  376, 1.0, 30, "r/card_dessa_a.png"}},
        {unit::KOVA,    9, 112, {997,  50,  10,  300,  100,  100,  1.0,  0,  251, 1.5, 30, "r/card_kova.png"}},
        {unit::KOVA,   10, 112, {990,  50,  10,  300,  100,  100,  1.0,  0,  251, 1.8, 30, "r/card_kova_a.png"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SaveData save;
        setLevel(save, c.type, c.level);
        Field f(save);
        f.scene.activateSkill(c.type);
        const After& a = c.after;
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        EXPECT_DOUBLE_EQ(f.enemy().hp, a.enemyHp);
        EXPECT_EQ(f.enemy().freezeFrames, a.enemyFreeze);
        EXPECT_DOUBLE_EQ(f.ally().hp, a.allyHp);
        EXPECT_EQ(f.ally().regenFrames, a.allyRegen);
        EXPECT_EQ(f.ally().maxHp, a.allyMaxHp);
        EXPECT_EQ(f.ally().hasteFrames, a.allyHaste);
        EXPECT_DOUBLE_EQ(f.ally().damageTakenFactor, a.allyTaken);
        EXPECT_EQ(f.ally().invincibleFrames, a.allyInvincible);
        EXPECT_EQ(f.base().invincibleFrames, a.allyInvincible);
        EXPECT_EQ(f.ally().reach, a.allyReach);
        EXPECT_DOUBLE_EQ(f.ally().attackFactor, a.allyAttack);
        EXPECT_EQ(f.base().maxHp, a.baseMaxHp);
        EXPECT_DOUBLE_EQ(f.base().hp, c.type == unit::BRISA ? f.base().maxHp : 5);
        // The cut-in closes the list, at the screen point (0, 400), with the version's card.
        const Effect& cutIn = f.scene.effects.back();
        EXPECT_EQ(cutIn.id, c.cutIn);
        EXPECT_EQ(cutIn.x, 0);
        EXPECT_EQ(cutIn.y, 400);
        EXPECT_EQ(headless().fileOf(effectImage(cutIn)), a.card);
        // Only tavi's freeze leaves ice, one per enemy where it stood.
        const std::size_t ice = c.type == unit::TAVI ? 1 : 0;
        ASSERT_EQ(f.scene.effects.size(), ice + 1);
        if (ice) {
            EXPECT_EQ(f.scene.effects[0].id, fx::ICE);
            EXPECT_EQ(f.scene.effects[0].x, 900);
        }
    }
}

// Timers that are added stack, timers that are set start over, factors
// multiply again, and the damage factor never falls below 0.1.
TEST_F(SkillTest, RepeatedFirings) {
    Field f;
    for (int i = 0; i < 12; ++i) f.scene.activateSkill(unit::PIMMA);
    EXPECT_DOUBLE_EQ(f.ally().damageTakenFactor, 0.1);
    f.scene.activateSkill(unit::KOVA);
    f.scene.activateSkill(unit::KOVA);
    EXPECT_DOUBLE_EQ(f.ally().attackFactor, 2.25);
    f.scene.activateSkill(unit::TAVI);
    f.scene.activateSkill(unit::TAVI);
    EXPECT_EQ(f.enemy().freezeFrames, 50 + 180 + 180);
    f.scene.allies[1].regenFrames = 300;
    f.scene.activateSkill(unit::BRISA);
    EXPECT_EQ(f.ally().regenFrames, 480);
}

// Skill damage stops only at invincibility, and a unit it kills leaves with
// the dead; skills on an empty field still show their cut-in. The tally keeps
// the most enemies one skill hit.
TEST_F(SkillTest, SkillDamageAndAnEmptyField) {
    SaveData save;
    setLevel(save, unit::TAVI, 10);
    Field f(save);
    f.scene.enemies[0].invincibleFrames = 5;
    f.scene.spawn(950, 500, unit::KEDAMA1, SIDE_ENEMY);  // 5 hit points
    f.scene.activateSkill(unit::TAVI);
    EXPECT_DOUBLE_EQ(f.enemy().hp, 1000);
    f.scene.removeDead();
    EXPECT_EQ(f.scene.enemies.size(), 1u);
    EXPECT_EQ(f.scene.tally.mostHitBySkill, 1) << "the invincible enemy is not hit";
    for (int i = 0; i < 3; ++i) f.scene.spawn(960 + i, 500, unit::KEDAMA1, SIDE_ENEMY);
    f.scene.activateSkill(unit::TAVI);
    EXPECT_EQ(f.scene.tally.mostHitBySkill, 3) << "the most of one sweep";

    Battle empty(savedSetup(save, 1));
    empty.allies.clear();
    empty.activateSkill(unit::ORIEL);
    empty.activateSkill(99);
    ASSERT_EQ(empty.effects.size(), 1u);
    EXPECT_EQ(empty.effects[0].id, allyOfType(unit::ORIEL)->cutInEffect);
    EXPECT_EQ(empty.tally.mostHitBySkill, 0);
}

// The skill button needs strictly more than 100 magic, spends none and rests
// 720 updates; the cooldown counts down with the battle's ticks.
TEST_F(SkillTest, CooldownAndTheMagicTest) {
    StageScene scene(savedSetup(1));
    Battle& s = scene.battle;
    s.state.magic = 100;
    clickPanel(scene, allyOfType(unit::BRISA)->skillButton);
    EXPECT_EQ(s.state.skillCooldown[unit::BRISA], 0);
    EXPECT_TRUE(s.effects.size() == 1 && s.effects[0].id == fx::CLICK_RING);

    s.state.magic = 101;
    clickPanel(scene, allyOfType(unit::BRISA)->skillButton);
    EXPECT_EQ(s.state.magic, 101);
    EXPECT_EQ(s.state.skillCooldown[unit::BRISA], 720);
    EXPECT_EQ(s.effects.back().id, allyOfType(unit::BRISA)->cutInEffect);
    EXPECT_EQ(s.tally.skillsFired, 1);

    for (int i = 0; i < 719; ++i) s.state.tick();
    clickPanel(scene, allyOfType(unit::BRISA)->skillButton);
    EXPECT_EQ(s.tally.skillsFired, 1);
    EXPECT_EQ(s.state.skillCooldown[unit::BRISA], 1);
    EXPECT_EQ(s.state.skillCooldown[unit::TAVI], 0);
    s.state.tick();
    clickPanel(scene, allyOfType(unit::BRISA)->skillButton);
    EXPECT_EQ(s.tally.skillsFired, 2);
    EXPECT_EQ(s.state.skillCooldown[unit::BRISA], 720);
}

// A battle that never ends fires the growing skills again and again: the hit
// point cap and the reach stop at the int limit instead of wrapping.
TEST_F(SkillTest, ALongBattleOfGrowingSkillsNeverWraps) {
    Battle s(savedSetup(1));
    addAlly(s, 300, 500, unit::TAVI).speed = 0;
    const int startHp = s.allies[1].maxHp;
    s.activateSkill(unit::ORIEL);
    EXPECT_EQ(s.allies[1].maxHp, startHp + 20 * startHp / 100) << "an ordinary firing is unchanged";
    for (int update = 1; update <= 100000; ++update) {
        s.runUpdate();
        if (update % SKILL_COOLDOWN != 0) continue;
        s.activateSkill(unit::ORIEL);
        s.activateSkill(unit::DESSA);
        ASSERT_EQ(s.allies.size(), 2u);
        for (const Character& ally : s.allies) {
            ASSERT_GT(ally.maxHp, 0) << "after " << update << " updates";
            ASSERT_GE(ally.reach, 0) << "after " << update << " updates";
        }
    }
    EXPECT_EQ(s.allies[0].maxHp, INT_MAX);
    EXPECT_EQ(s.allies[1].maxHp, INT_MAX);
    EXPECT_EQ(s.allies[1].reach, INT_MAX);
}
