#pragma once
#include <map>
#include <string>
#include <vector>

#include "assets/AchievementTable.h"
#include "battle/BattleResult.h"
#include "scenes/DailyBattle.h"

// What the achievements are checked over: the player's progress as it stands,
// and the battle being played or just decided. Plain values, filled by the game
// from the save, the stars, the records and the other modes' files.
struct ProgressFacts {
    int alliesRecruited = 0;
    int highestLevel = 0;
    int candy = 0;
    int starsHeld = 0;
    bool stageWithAllStars = false;    // one stage at one difficulty with every star
    std::vector<int> chaptersWon;      // every stage won, at any difficulty
    std::vector<int> chaptersLunatic;  // every stage won at LUNATIC
    std::vector<int> chaptersOpen;
    int endlessBestWave = 0;  // the record over every difficulty
    int dailyStreak = 0;      // the most days in a row played
};

// A battle of the game's own stages, as it stands after a frame; a player's
// stage and a playback give none.
struct BattleFacts {
    bool won = false;
    bool lost = false;
    int difficulty = 0;
    int updates = 0;
    int summons = 0;    // allies summoned, the hut not counted
    int allyKinds = 0;  // kinds of ally summoned
    int skillsFired = 0;
    int mostHitBySkill = 0;
    int enemiesDefeated = 0;
    int endlessWave = 0;     // an endless battle's wave reached, 0 for a stage
    bool hutUnhurt = false;  // the hut never below its starting health
    double hutShare = 0.0;   // the hut's health at the end over its full health
};

// A decided battle's facts from its result and the hut's lowest health seen
// against its health at the start (a battle still going is neither won nor lost).
BattleFacts battleFacts(const BattleResult& result, double hutLowest, double hutAtStart);

struct AchievementFacts {
    ProgressFacts progress;
    const BattleFacts* battle = nullptr;  // none outside a battle
};

// Whether the row's condition holds over the facts.
bool achieved(const Achievement& row, const AchievementFacts& facts);

// A UTC day (as the daily battle counts them) in the order the language writes
// dates: the catalogue's pattern for "YYYY-MM-DD".
std::string formatWonDate(const DailyDate& date);

// The achievements won, by id, with the day each was won. Ids this game has no
// row for (a later version's) are kept as read and written back.
struct AchievementBook {
    std::map<std::string, DailyDate> won;
    const DailyDate* dateOf(const Achievement& row) const;
};

// The rows whose condition now holds and that the book did not have, in table
// order; they are added to the book with the day given.
std::vector<const Achievement*> foldAchievements(AchievementBook& book, const AchievementFacts& facts,
                                                 const DailyDate& today);

// achievements.txt: a comment line, then one line per achievement won, "id YYYY-MM-DD".
std::string formatAchievements(const AchievementBook& book);
// False, with the line in error, on anything it cannot read: an unknown word that
// is not an id, a date that is no day, an id twice or more lines than ids can be.
bool parseAchievements(const std::string& text, AchievementBook& book, std::string& error);
std::string achievementsPathBeside(const std::string& savePath);
