#pragma once
#include "battle/CharacterIds.h"

// The deployment panel: one slot per ally type, in panel order, each a summon
// card with its skill button underneath. tavi and brisa are always recruited;
// the other slots hold their card only while the type's level is not 0.
struct PanelSlot {
    int type;         // ally type id
    int card;         // card button id
    int skill;        // skill button id
    int cardX, cardY;     // top-left corners, screen pixels
    int skillX, skillY;   // the cooldown cover sits here too
    int labelX, labelY;   // the cost label
    int labelBase;    // cost label of the first summon, in shown magic
    bool always;      // present whatever the save data says
};

// clang-format off
inline constexpr PanelSlot PANEL_SLOTS[] = {
    // type          card skill  card      skill      label     base always
    {unit::TAVI,     74,  107,   0, 600,   10, 705,   0, 710,   6,  true},
    {unit::BRISA,    75,  108, 100, 600,  110, 705, 100, 710,   9,  true},
    {unit::ORIEL,    79,  109, 200, 600,  210, 705, 200, 710,   9,  false},
    {unit::PIMMA,    76,  110, 300, 600,  310, 705, 300, 710,   9,  false},
    {unit::DESSA,    78,  111, 400, 600,  410, 705, 400, 710,   9,  false},
    {unit::KOVA,     77,  112, 500, 600,  510, 705, 500, 710,   9,  false},
};
// clang-format on

// Buttons outside the slots.
inline constexpr int EMPTY_SLOT_BUTTON = 80;  // drawn where an unrecruited card would be
inline constexpr int SPEED_X2_BUTTON = 81;
inline constexpr int SPEED_X1_BUTTON = 82;
inline constexpr int SPEED_X2_X = 0, SPEED_X1_X = 80, SPEED_Y = 0;

// The slot whose card (or skill button) has this id, or null.
inline const PanelSlot* slotOfCard(int button) {
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.card == button) return &slot;
    return nullptr;
}
inline const PanelSlot* slotOfSkill(int button) {
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.skill == button) return &slot;
    return nullptr;
}
