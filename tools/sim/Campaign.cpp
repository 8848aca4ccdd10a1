/*
 * Plays a whole campaign with a simulated player: pick a stage, fight, collect the pay, spend the
 * candy, and repeat until nothing is left to win or the battle limit is reached. One save and one
 * random generator run through all battles, so each step depends on those before it. Milestones
 * are noted on the way, and campaignJson writes them as one JSON object per line with a summary
 * last.
 */
#include "Campaign.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "PanelSmartPlayer.h"
#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "assets/TextureHandler.h"
#include "battlescreen/StageScene.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "scenes/BattleRewards.h"
#include "scenes/CandyRows.h"
#include "scenes/NewBattle.h"

namespace {
constexpr int DIFFICULTIES = 4;
constexpr long MAX_UPDATES = 20000;
const char* const DIFFICULTY_NAMES[DIFFICULTIES] = {"EASY", "NORMAL", "HARD", "LUNATIC"};

// The first stage of an open chapter not yet won at the difficulty, past
// `after` (0: from the first), going round; 0 when every such stage is won there.
int nextStage(const SaveData& save, int difficulty, int after = 0) {
    // s counts from 0 and `after` from 1, so the search starts at the stage following `after`: 3
    // starts at s = 3, which is stage 4. Stage 3 itself comes last.
    for (int k = 0; k < STAGE_COUNT; ++k) {
        const int s = (after + k) % STAGE_COUNT;
        if (chapterOpen(save, STAGES[s].chapter) && !save.isCleared(s, difficulty)) return s + 1;
    }
    return 0;
}

// The stage won at the difficulty that pays most: the last one.
int bestWonStage(const SaveData& save, int difficulty) {
    for (int s = STAGE_COUNT - 1; s >= 0; --s)
        if (save.isCleared(s, difficulty)) return s + 1;
    return 0;
}

int lowestRecruitedLevel(const SaveData& save) {
    int lowest = 0;
    for (const Ally& ally : ALLIES) {
        const int level = save.get(ally.type);
        // Level 0 means not recruited and is skipped; lowest == 0 means none found yet, and is
        // also the answer when nobody is recruited.
        if (level > 0 && (lowest == 0 || level < lowest)) lowest = level;
    }
    return lowest;
}

bool everyoneRecruited(const SaveData& save) {
    return std::all_of(std::begin(ALLIES), std::end(ALLIES), [&](const Ally& a) { return save.get(a.type) > 0; });
}

// Recruits first, in the table's order; then levels the lowest recruited ally.
void spendCandy(SaveData& save) {
    // A purchase that fails is passed over, so later allies in the table still get their try.
    for (const Ally& ally : ALLIES)
        if (save.get(ally.type) == 0) buyNextLevel(save, ally.type);
    for (;;) {
        const Ally* lowest = nullptr;
        // The strict comparison gives ties to the earlier ally. Levels 3, 2, 2 raise the second
        // ally, then the third, then the first.
        for (const Ally& ally : ALLIES)
            if (save.get(ally.type) > 0 && (!lowest || save.get(ally.type) < save.get(lowest->type))) lowest = &ally;
        // Stops when the lowest ally cannot be raised, even if another could be, so the candy left
        // is kept for it.
        if (!lowest || !buyNextLevel(save, lowest->type)) return;
    }
}

// A battle still undecided at MAX_UPDATES is cut off, and its result is returned as it stands.
BattleResult playBattle(const BattleSetup& setup) {
    auto stage = std::make_unique<StageScene>(setup);
    PanelSmartPlayer player;
    while (!stage->battle.isOver() && stage->battle.state.frameCount < MAX_UPDATES)
        stage->play(player.commands(*stage));
    return stage->battle.result();
}
}  // namespace

CampaignRun playCampaign(unsigned seed, int maxBattles) {
    TextureHandler::getInstance().loadAll();
    SaveData save("");
    save.setAutosave(false);
    RandomGenerator random(seed);
    CampaignRun run;
    int difficulty = 0;
    int sinceNewWin = 0;
    bool recruitedNoted = false;
    // Reads the counters and levels at the moment of the call. A win is noted before spendCandy,
    // so it records the levels that won the battle.
    auto note = [&](const std::string& what, int stage, int diff) {
        run.milestones.push_back({run.battles, run.minutes, what, stage, diff, lowestRecruitedLevel(save)});
    };
    int lastLost = 0;     // the stage lost last, 0 after a win
    bool farmed = false;  // the battle before was a won stage played again for candy
    while (run.battles < maxBattles) {
        // The difficulty rises only when no open stage is left to win at the present one, and it
        // never falls back.
        int stage = nextStage(save, difficulty, lastLost);
        while (stage == 0 && difficulty + 1 < DIFFICULTIES) stage = nextStage(save, ++difficulty);
        if (stage == 0) {
            run.finished = true;
            break;
        }
        // Every stage left lost once in a row: one won stage played again for
        // its candy before the next try, as a player stuck at a wall does.
        const bool stuck = lastLost != 0 && stage <= lastLost && !farmed;
        const int won = bestWonStage(save, difficulty);
        // With nothing won at this difficulty there is no stage to replay, and the unwon one is
        // simply tried again.
        farmed = stuck && won != 0;
        if (farmed) stage = won;
        save.setDifficulty(difficulty);
        const BattleResult result = playBattle(newBattleSetup(save, stage, 1, random.state()));
        // Takes up the generator where the battle left it, before the pay and the next battle use
        // it.
        random = RandomGenerator(result.random);
        ++run.battles;
        // Counts 60 updates to the second, so 7200 updates add 2 minutes.
        run.minutes += result.updates / 60.0 / 60.0;
        // A replay win keeps lastLost, so the search resumes where it was, and it still lengthens
        // the drought because no new stage was won.
        if (result.won && farmed) {
            payWin(save, stage, difficulty, random);
            run.longestDrought = std::max(run.longestDrought, ++sinceNewWin);
        } else if (result.won) {
            payWin(save, stage, difficulty, random);
            sinceNewWin = 0;
            lastLost = 0;
            note(std::string("won stage ") + std::to_string(stage) + " at " + DIFFICULTY_NAMES[difficulty], stage,
                 difficulty);
        } else {
            lastLost = stage;
            payLoss(save, random);
            run.longestDrought = std::max(run.longestDrought, ++sinceNewWin);
        }
        spendCandy(save);
        if (!recruitedNoted && everyoneRecruited(save)) {
            recruitedNoted = true;
            // Belongs to no single battle, hence stage 0 and difficulty -1.
            note("every ally recruited", 0, -1);
        }
    }
    return run;
}

// The text of a milestone is written without escaping, so it must hold no quotes or backslashes.
std::string campaignJson(const CampaignRun& run) {
    std::ostringstream out;
    char minutes[32];
    for (const CampaignMilestone& m : run.milestones) {
        std::snprintf(minutes, sizeof minutes, "%.2f", m.minutes);
        out << "{\"battle\":" << m.battle << ",\"minutes\":" << minutes << ",\"what\":\"" << m.what
            << "\",\"stage\":" << m.stage << ",\"difficulty\":" << m.difficulty << ",\"lowestLevel\":" << m.lowestLevel
            << "}\n";
    }
    std::snprintf(minutes, sizeof minutes, "%.2f", run.minutes);
    out << "{\"summary\":true,\"battles\":" << run.battles << ",\"minutes\":" << minutes
        << ",\"finished\":" << (run.finished ? "true" : "false") << ",\"longestDrought\":" << run.longestDrought
        << "}\n";
    return out.str();
}
