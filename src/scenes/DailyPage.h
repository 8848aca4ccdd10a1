#pragma once
#include <optional>
#include <string>

#include "scenes/DailyBattle.h"
#include "scenes/DailyResults.h"

class Layer;

// The stage select's Daily page: today's battle (its date, stage, difficulty and
// the allies' levels of the day) in the tray, its battlefield in the well, PLAY
// and EXPORT under the tray, and on the card the player's best of it, the days
// played in a row and what the last export said.
struct DailyPageFacts {
    DailyDate today;
    std::optional<DailyBest> best;  // today's, once a battle of it is decided
    int streak = 0;
    std::string note;  // what the last export said, or ""
};

// The buttons, under the levels: PLAY, then EXPORT below it.
inline constexpr int DAILY_BUTTON_X = 106, DAILY_PLAY_Y = 606, DAILY_EXPORT_Y = 670;

void addDailyButtons(Layer& layer);
// The page over the stage select's picture (the difficulty banner is the caller's).
void drawDailyPage(const DailyPageFacts& facts);
// "won in 2:31, the hut at 81%", as the card says it.
std::string dailyBestText(const std::optional<DailyBest>& best);
