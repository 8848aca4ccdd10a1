#pragma once
#include <array>

#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "base/Actions.h"
#include "base/FindRow.h"

// The deployment panel: one slot per ally, in the ally table's order, each a
// summon card with its skill button underneath. The allies recruited from the
// start always have their card; the other slots hold theirs only while the
// type's level is not 0.
struct PanelSlot {
    int type;            // ally type id
    int card;            // card button id
    int skill;           // skill button id
    int cardX, cardY;    // top-left corners, screen pixels
    int skillX, skillY;  // the cooldown cover sits here too
    bool always;         // present whatever the save data says
    Action cardAction;   // presses the card from the keyboard
    Action skillAction;  // presses the skill button
};

// Slot i: its card at (SLOT_STEP * i, CARD_Y), its skill button under the card
// and a little to the right.
inline constexpr int SLOT_STEP = 100, CARD_Y = 600, SKILL_INSET_X = 10, SKILL_Y = 705;

// Actions of slot i: Card1 + i presses its card, Skill1 + i its skill button
// (whatever keys the player bound to them).
static_assert(static_cast<int>(Action::Card6) - static_cast<int>(Action::Card1) + 1 == ALLY_COUNT &&
                  static_cast<int>(Action::Skill6) - static_cast<int>(Action::Skill1) + 1 == ALLY_COUNT,
              "an action for every slot");

constexpr PanelSlot panelSlot(int i) {
    const Ally& ally = ALLIES[i];
    const int x = SLOT_STEP * i;
    return {ally.type,
            ally.card,
            ally.skillButton,
            x,
            CARD_Y,
            x + SKILL_INSET_X,
            SKILL_Y,
            ally.recruited,
            static_cast<Action>(static_cast<int>(Action::Card1) + i),
            static_cast<Action>(static_cast<int>(Action::Skill1) + i)};
}

inline constexpr std::array<PanelSlot, ALLY_COUNT> PANEL_SLOTS = [] {
    std::array<PanelSlot, ALLY_COUNT> slots{};
    for (int i = 0; i < ALLY_COUNT; ++i) slots[i] = panelSlot(i);
    return slots;
}();

// Buttons outside the slots.
inline constexpr int SPEED_X2_X = 0, SPEED_X1_X = 80, SPEED_Y = 0;

// The slot whose card (or skill button) has this id, or null.
inline const PanelSlot* slotOfCard(int button) { return findRow(PANEL_SLOTS, &PanelSlot::card, button); }
inline const PanelSlot* slotOfSkill(int button) { return findRow(PANEL_SLOTS, &PanelSlot::skill, button); }

// The panel slot (ally table index) of a card or skill button, or -1.
inline int slotIndexOfCard(int button) {
    const PanelSlot* slot = slotOfCard(button);
    return slot ? static_cast<int>(slot - PANEL_SLOTS.data()) : -1;
}
inline int slotIndexOfSkill(int button) {
    const PanelSlot* slot = slotOfSkill(button);
    return slot ? static_cast<int>(slot - PANEL_SLOTS.data()) : -1;
}
