#pragma once
#include <string>
#include <vector>

// The game's files as start-up finds them: every image the game loads, in the
// game's tables, there and starting as a PNG does.
struct GameDataCheck {
    std::vector<std::string> missing;  // missing or unreadable, in table order
    bool titleMissing = false;
};

// Every image path the game loads, each once.
std::vector<std::string> gameImages();
GameDataCheck checkGameData();

// More than this many missing images, or the title image, and the game cannot
// be played: it says so and exits instead of showing a black window.
inline constexpr std::size_t PLAYABLE_MISSING_LIMIT = 3;
bool playable(const GameDataCheck& check);

// The message box text: the data is incomplete, and where the game looked.
std::string incompleteDataMessage(const GameDataCheck& check, const std::string& folder);
