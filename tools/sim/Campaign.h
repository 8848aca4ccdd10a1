#pragma once
#include <string>
#include <vector>

// A whole game played from a new save by the smart player, with the game's own
// rules for rewards and purchases (scenes/BattleRewards.h, buyNextLevel):
//   - the next battle is the first stage of the table not yet won at the
//     difficulty, of a chapter open to the player (save/ChapterGate.h); after a loss, the next such stage after the one
//     lost, going round; once each stage left has been lost in turn, one battle on the last stage already won there,
//     for its candy, then the round again; once every stage is won there, the difficulty goes up one;
//   - after every battle the candy goes, first to recruit the allies in the
//     table's order, then to the next level of the recruited ally whose level
//     is lowest (the first of them on a tie), as long as the candy lasts;
//   - battles are played at normal speed from one seeded generator, which
//     goes on from where each battle left it, as in the game.
struct CampaignMilestone {
    int battle = 0;        // battles played when it was reached, counting from 1
    double minutes = 0.0;  // minutes of battle time played by then
    std::string what;      // "won stage 3 at NORMAL", "every ally recruited", ...
    int stage = 0;         // for a first win: the stage and difficulty
    int difficulty = -1;
    int lowestLevel = 0;  // the lowest level among the recruited allies then
};

struct CampaignRun {
    std::vector<CampaignMilestone> milestones;
    int battles = 0;
    double minutes = 0.0;
    bool finished = false;   // every stage won at every difficulty
    int longestDrought = 0;  // most battles in a row without a new stage won
};

CampaignRun playCampaign(unsigned seed, int maxBattles);
// One JSON object per milestone, then a summary line.
std::string campaignJson(const CampaignRun& run);
