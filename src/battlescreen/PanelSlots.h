#pragma once
#include <array>

#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "assets/PageImages.h"
#include "base/Actions.h"
#include "base/FindRow.h"
#include "platform/Screen.h"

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
// and a little to the right. The slots stand PANEL_TILE_W apart while the
// allies fit the screen so, with the backing's end after the last; more allies
// than that stand closer, in the same room (past ten, their cards overlap a
// little; the one added later is drawn over the one before).
inline constexpr int CARD_Y = 600, SKILL_INSET_X = 10, SKILL_Y = 705;
inline constexpr int PANEL_TILE_W = 100, PANEL_END_W = 40, PANEL_BACK_Y = 670;  // the backing's pieces, centred at y
constexpr int panelSlotStep(int slots) {
    const int room = SCREEN_WIDTH - PANEL_END_W - PANEL_TILE_W;  // from the first slot to the last
    return slots <= 1 || room / (slots - 1) >= PANEL_TILE_W ? PANEL_TILE_W : room / (slots - 1);
}
inline constexpr int SLOT_STEP = panelSlotStep(ALLY_COUNT);

// The backing: a tile under each slot's card and skill button (PANEL_BACK_IMAGE),
// then its rounded end (PANEL_END_IMAGE), each by its centre.
struct BackingPiece {
    const char* image;
    int centreX;
};
constexpr std::array<BackingPiece, ALLY_COUNT + 1> panelBacking() {
    std::array<BackingPiece, ALLY_COUNT + 1> pieces{};
    for (int i = 0; i < ALLY_COUNT; ++i) pieces[i] = {PANEL_BACK_IMAGE, SLOT_STEP * i + PANEL_TILE_W / 2};
    pieces[ALLY_COUNT] = {PANEL_END_IMAGE, SLOT_STEP * (ALLY_COUNT - 1) + PANEL_TILE_W + PANEL_END_W / 2};
    return pieces;
}
inline constexpr auto PANEL_BACKING = panelBacking();

constexpr PanelSlot panelSlot(int i) {
    const Ally& ally = ALLIES[i];
    const int x = SLOT_STEP * i;
    return {ally.type,     ally.card, ally.skillButton, x, CARD_Y, x + SKILL_INSET_X, SKILL_Y, ally.recruited,
            cardAction(i),  // whatever keys the player bound to them
            skillAction(i)};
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
