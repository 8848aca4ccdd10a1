#pragma once
#include <string>
#include <vector>

// The game's files as start-up finds them: every image the game loads, in the
// game's tables, there and a whole PNG of a size the game uses (PngCheck.h).
struct GameDataCheck {
    std::vector<std::string> missing;  // missing or unusable, in table order
    std::vector<std::string> faults;   // what is wrong with each, in the same order
    bool titleMissing = false;
};

// Every image path the game loads, each once.
std::vector<std::string> gameImages();
GameDataCheck checkGameData();

// More than this many missing images, or the title image, and the game cannot
// be played: it says so and exits instead of showing a black window.
inline constexpr std::size_t PLAYABLE_MISSING_LIMIT = 3;
bool playable(const GameDataCheck& check);

// An image found unusable later (it did not decode) counts as a missing one.
void addUnusable(GameDataCheck& check, const std::string& path, const std::string& fault);

// The message box text: the data is incomplete, and where the game looked.
std::string incompleteDataMessage(const GameDataCheck& check, const std::string& folder);
