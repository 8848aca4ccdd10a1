#pragma once

class Battle;
struct Character;

// The second chapter's bosses fight in three phases, one for each third of
// their health: 0 down to two thirds, 1 down to one third, 2 below. A boss
// never goes back (a mended boss keeps its fury), and each phase it enters is
// told once (BOSS_PHASE), for the screen's warning.
inline constexpr int BOSS_PHASES = 3;

// The phase a unit's health alone puts it in.
int phaseOfHealth(const Character& boss);
// Moves the boss on to the phase its health has reached, telling it; its phase now.
int enterPhase(Battle& battle, Character& boss);
