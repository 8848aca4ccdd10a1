#pragma once
#include <string>

class Game;

// What the browser's page (and its test) read of the game, as one line of JSON: the
// scene on top, the menu's page, the candy, the battle's magic (null outside a battle),
// mute and the volumes, and the replays folder the page offers as files.
std::string pageProbe(Game& game);
