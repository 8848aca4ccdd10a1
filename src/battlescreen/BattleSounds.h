#pragma once
#include "battle/BattleEvent.h"

// What the player hears of a battle frame: each event's sound, in the order the
// events happened, through the sound player and its limit per frame.
void playBattleSounds(const BattleEvents& events);
