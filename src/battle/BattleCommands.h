#pragma once

// All the player does to a battle in one update, whoever made it: the mouse on
// the panel, the keys, the greedy player, a replay. Slots are ally table indices.
struct BattleCommands {
    int card = -1;             // the slot whose card was pressed, or -1
    int skill = -1;            // the slot whose skill button was pressed, or -1
    int speed = 0;             // 1 normal or 2 double speed chosen; 0 leaves it
    bool togglePause = false;  // pause a running battle, resume a paused one
    // Where the pointer went down this update: it leaves a ring on the field.
    bool pressed = false;
    int pressX = 0, pressY = 0;

    bool any() const { return card >= 0 || skill >= 0 || speed != 0 || togglePause || pressed; }
    bool operator==(const BattleCommands&) const = default;
};
