#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "stages/StageScript.h"

class Battle;
struct BattleSetup;
struct Character;

// The endless battle's waves: each one a stage script of its own, made by rules
// from the seed and the wave's number alone (so the same seed gives the same
// waves on every machine, and the battle plays them as it plays a stage's), one
// wave after another until the hut falls. Its kinds come from the enemy rows:
// the kinds no stage marks as its boss walk in formations (lines, rings,
// checkers) that grow and take in stronger kinds wave by wave; every tenth wave
// brings one of the kinds the stages end with, as its boss.
namespace endless {

inline constexpr int BOSS_EVERY = 10;
inline constexpr int UPDATES_PER_SECOND = 60;
// A wave's groups come this far apart; the first a moment after it starts.
inline constexpr int GROUP_GAP = 150;
inline constexpr int FIRST_GROUP_AT = 30;
// The next wave comes once the field is clear and this long has passed, or
// when the wave has run this long beyond its last group, whichever is first.
inline constexpr int BREAK_UPDATES = 3 * UPDATES_PER_SECOND;
inline constexpr int LONGEST_WAIT = 40 * UPDATES_PER_SECOND;
// Every enemy of wave n has its hit points times HP_GROWTH^(n - 1) and its
// attack times ATTACK_GROWTH^(n - 1), on top of the difficulty's: the allies'
// skills compound over a long battle (more health, less damage taken, more
// attack), so the waves must too, or a field once held would hold for ever.
inline constexpr double HP_GROWTH = 1.15;
inline constexpr double ATTACK_GROWTH = 1.1;

// One wave: its script's arrays (owned; script() lends them), when its last
// group comes, and its boss when it brings one.
struct Wave {
    int number = 0;  // from 1
    std::vector<stage_script::Rule> rules;
    std::vector<stage_script::Step> steps;
    std::vector<int> times;
    std::vector<int> kinds;
    int lastGroupAt = 0;  // clock value, counted from the wave's start
    int boss = -1;        // the boss's kind, -1 for a wave without one

    stage_script::Script script() const;
    // The kinds it sends, each once, in the order they come (for the screen).
    std::vector<int> kindsSent() const;
};

// Wave `number` (from 1) of the endless battle of this seed.
Wave makeWave(std::uint32_t seed, int number);

// The kinds the waves draw from, gentlest first, and the bosses, in stage order.
std::span<const int> footKinds();
std::span<const int> bossKinds();
// The kinds wave `number` may draw its groups from: the weakest footKinds() at
// first, more of the stronger ones as the waves go on.
int kindsOpenAt(int number);

// A stage is short, so the skills that multiply the allies' health and attack
// may stack; an endless battle would stack them without end, and its waves could
// never catch up. There they stop at this many times a fresh unit's.
inline constexpr double SKILL_GAIN_CAP = 4.0;
void capSkillGains(std::vector<Character>& allies, const BattleSetup& setup);

// The battle's place in its waves: the wave running, the next one (made ahead so
// the screen can show what comes), and when the running one started.
class Run {
public:
    void start(std::uint32_t seed);
    // One clock value of the battle: the next wave if it is due, then the
    // running wave's script at its own clock.
    void step(Battle& battle, int t);
    // Makes an enemy of the running wave as strong as the wave is.
    void strengthen(Character& enemy) const;

    const Wave& current() const { return now; }
    const Wave& upcoming() const { return next; }
    int waveNumber() const { return now.number; }
    int startedAt() const { return waveStart; }

private:
    bool nextIsDue(const Battle& battle, int t) const;

    std::uint32_t seed = 0;
    Wave now, next;
    int waveStart = 0;
    int clearSince = -1;  // the clock value the field was last found clear after the last group, -1 if not
};

}  // namespace endless
