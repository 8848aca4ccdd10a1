// Keys 1-6, Q-Y and Tab are clicks on their panel buttons: the same command
// step, the same tests of price and cooldown, the same random draw.
#include <vector>

#include "base/Input.h"
#include "battle/EffectKinds.h"
#include "battlescreen/PanelSlots.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
using PanelKeysTest = BattleTest;

// What a command can change, the click ring left out (a key makes none).
struct Outcome {
    std::vector<std::vector<double>> allies;  // type, x, y
    int magic;
    std::vector<int> cooldowns;
    std::vector<int> effects;  // ids
    int speed;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const StageScene& s) {
    Outcome o{{}, s.battle.state.magic, {}, {}, s.battle.speedMode};
    for (const Character& c : s.battle.allies) o.allies.push_back({static_cast<double>(c.type), c.x, c.y});
    for (const PanelSlot& slot : PANEL_SLOTS) o.cooldowns.push_back(s.battle.state.skillCooldown[slot.type]);
    for (const Effect& e : s.battle.effects)
        if (e.id != fx::CLICK_RING) o.effects.push_back(e.id);
    return o;
}

struct Case {
    const char* what;
    Key key;
    int button;
    int magic;
    int orielLevel;
    int speed;  // at the start
};

// The battle of a case: oriel's level, the speed and the magic it starts with.
BattleSetup setupOf(const Case& c) {
    SaveData save;
    setLevel(save, unit::ORIEL, c.orielLevel);
    BattleSetup setup = savedSetup(save, 1, 7);
    setup.speed = c.speed;
    return setup;
}

// Two command steps each: press then release over the button, or an idle step
// then the key, so both draw the same random numbers.
Outcome byClick(const Case& c) {
    StageScene s(setupOf(c));
    s.battle.state.magic = c.magic;
    if (panelButton(s, c.button)) {
        clickPanel(s, c.button);
    } else {
        commandStep(s);
        commandStep(s);
    }
    return outcomeOf(s);
}

Outcome byKey(const Case& c) {
    StageScene s(setupOf(c));
    s.battle.state.magic = c.magic;
    frameInput(0, 0, false);
    commandStep(s);
    headless().pushKey(c.key);
    frameInput(0, 0, false);
    commandStep(s);
    return outcomeOf(s);
}
}  // namespace

TEST_F(PanelKeysTest, KeysDoWhatClicksOnTheirButtonsDo) {
    const Case cases[] = {
        {"first card", KEY_1, 74, 100, 0, 1},
        {"first card, price equal to magic", KEY_1, 74, 60, 0, 1},
        {"first card, one more magic", KEY_1, 74, 61, 0, 1},
        {"second card", KEY_2, 75, 100, 0, 1},
        {"third card recruited", KEY_3, 79, 100, 1, 1},
        {"third card not recruited", KEY_3, 79, 100, 0, 1},
        {"first skill at 101", KEY_Q, 107, 101, 0, 1},
        {"first skill at 100", KEY_Q, 107, 100, 0, 1},
        {"second skill", KEY_W, 108, 500, 0, 1},
        {"third skill recruited", KEY_E, 109, 500, 1, 1},
        {"third skill not recruited", KEY_E, 109, 500, 0, 1},
        {"Tab at normal speed", KEY_TAB, btn::SPEED_X2, 100, 0, 1},
        {"Tab at double speed", KEY_TAB, btn::SPEED_X1, 100, 0, 2},
    };
    for (const Case& c : cases) {
        const Outcome clicked = byClick(c), keyed = byKey(c);
        EXPECT_EQ(keyed, clicked) << c.what;
    }
    // The table must exercise both outcomes.
    const Outcome summoned = byKey(cases[2]), refused = byKey(cases[1]);
    EXPECT_EQ(summoned.allies.size(), 2u);
    EXPECT_EQ(refused.allies.size(), 1u);
    EXPECT_EQ(byKey(cases[11]).speed, 2);
    EXPECT_EQ(byKey(cases[12]).speed, 1);
}

// Keys for slots 4 to 6 follow their cards the same way.
TEST_F(PanelKeysTest, EveryKeyNamesItsSlotsButtons) {
    SaveData save;
    for (const Ally& ally : ALLIES) setLevel(save, ally.type, 1);
    StageScene s(savedSetup(save, 1));
    const KeyBindings& keys = Input::getInstance().bindings();
    for (const PanelSlot& slot : PANEL_SLOTS) {
        headless().pushKey(keys.keyOf(slot.cardAction));
        frameInput(0, 0, false);
        EXPECT_EQ(s.keyedButton(), slot.card);
        headless().pushKey(keys.keyOf(slot.skillAction));
        frameInput(0, 0, false);
        EXPECT_EQ(s.keyedButton(), slot.skill);
    }
    frameInput(0, 0, false);
    EXPECT_EQ(s.keyedButton(), -1) << "keys last one frame";
}
