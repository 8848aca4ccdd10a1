#include "battle/EndlessWaves.h"

#include <algorithm>
#include <limits>

#include "assets/StageTable.h"
#include "base/RandomGenerator.h"
#include "battle/Battle.h"
#include "battle/CharacterTypes.h"
#include "battle/MakeUnit.h"
#include "battle/WaveScripts.h"

namespace endless {
namespace {
using namespace stage_script;

// The kinds a stage of the game marks as its boss, in stage order.
std::vector<int> findBossKinds() {
    std::vector<int> found;
    for (const Stage& stage : STAGES)
        for (const Step& step : stage.script.steps) {
            if (!step.boss) continue;
            for (int i = 0; i < step.kindCount; ++i) {
                const int kind = stage.script.kinds[step.kindFirst + i];
                if (std::find(found.begin(), found.end(), kind) == found.end()) found.push_back(kind);
            }
        }
    return found;
}

// Every other enemy row, gentlest first: in the order the stages bring them (a
// stage's script in its order, the stages in play order), as their makers
// ramped them, then the kinds no stage sends yet, the fewest hit points first.
std::vector<int> findFootKinds() {
    const std::vector<int> bosses = findBossKinds();
    std::vector<int> kinds;
    auto add = [&](int kind) {
        const CharacterType* row = findUnitType(kind);
        if (!row || row->kind != UnitKind::ENEMY) return;
        if (std::find(bosses.begin(), bosses.end(), kind) != bosses.end()) return;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    };
    for (const Stage& stage : STAGES)
        for (const Step& step : stage.script.steps) {
            for (int i = 0; i < step.kindCount; ++i) add(stage.script.kinds[step.kindFirst + i]);
            add(step.centreKind);
        }
    std::vector<const CharacterType*> rest;
    for (const CharacterType& t : CHARACTER_TYPES)
        if (t.kind == UnitKind::ENEMY && std::find(kinds.begin(), kinds.end(), t.id) == kinds.end() &&
            std::find(bosses.begin(), bosses.end(), t.id) == bosses.end())
            rest.push_back(&t);
    std::stable_sort(rest.begin(), rest.end(),
                     [](const CharacterType* a, const CharacterType* b) { return a->hp < b->hp; });
    for (const CharacterType* t : rest) kinds.push_back(t->id);
    return kinds;
}

// The wave's own draws come from the seed and the number mixed (a splitmix
// step), so each wave is made without making the ones before it.
unsigned waveSeed(std::uint32_t seed, int number) {
    std::uint64_t z =
        (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(number)) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<unsigned>((z ^ (z >> 31)) & 0xffffffffU);
}

// Builds a wave's arrays: one AT rule per group, each with its steps.
class WaveWriter {
public:
    explicit WaveWriter(Wave& wave) : wave(wave) {}

    void group(int at, const std::vector<Step>& steps) {
        Rule rule;
        rule.when = When::AT;
        rule.timeFirst = static_cast<int>(wave.times.size());
        rule.timeCount = 1;
        rule.stepFirst = static_cast<int>(wave.steps.size());
        rule.stepCount = static_cast<int>(steps.size());
        wave.times.push_back(at);
        wave.steps.insert(wave.steps.end(), steps.begin(), steps.end());
        wave.rules.push_back(rule);
        wave.lastGroupAt = std::max(wave.lastGroupAt, at);
    }
    // A step's kinds: these, one drawn for each unit when there are several.
    Step kinds(std::initializer_list<int> ids) {
        Step step;
        step.kindFirst = static_cast<int>(wave.kinds.size());
        step.kindCount = static_cast<int>(ids.size());
        wave.kinds.insert(wave.kinds.end(), ids);
        return step;
    }

private:
    Wave& wave;
};

constexpr double FIELD_TOP = 100, FIELD_BOTTOM = 500, LANE = 100;

// One group of `size` units of these kinds, in a formation the draw picks.
std::vector<Step> formation(WaveWriter& writer, RandomGenerator& draw, int size, int kind, int second) {
    Step step = second == kind ? writer.kinds({kind}) : writer.kinds({kind, second});
    const double x = 1500 + draw.below(400);
    switch (draw.below(4)) {
    case 0:  // a column across the lanes, several deep
        step.shape = Shape::LINE;
        step.count = std::min(size, 5);
        step.x.base = x;
        step.y.base = FIELD_TOP;
        step.dy = LANE;
        if (size > 5) {
            Step behind = step;
            behind.count = std::min(size - 5, 5);
            behind.x.base = x + 120;
            return {step, behind};
        }
        return {step};
    case 1:  // a ring round a stronger one
        step.shape = Shape::RING;
        step.count = std::clamp(size, 3, 12);
        step.radius = 60 + 10 * step.count;
        step.x.base = std::min(x + 100, 1900.0);
        step.y.base = (FIELD_TOP + FIELD_BOTTOM) / 2;
        step.centreKind = second;
        return {step};
    case 2:  // a checkerboard over the five lanes
        step.shape = Shape::CHECKER;
        step.count = std::clamp(size * 2 / 5, 2, 8);
        step.rows = 5;
        step.x.base = x - 100;
        step.y.base = FIELD_TOP;
        step.dx = 100;
        step.dy = LANE;
        return {step};
    default: {  // a loose swarm, each at a drawn spot
        std::vector<Step> swarm;
        step.shape = Shape::ONE;
        step.x = {x, 300};
        step.y = {FIELD_TOP, static_cast<int>(FIELD_BOTTOM - FIELD_TOP)};
        for (int k = 0; k < size; ++k) swarm.push_back(step);
        return swarm;
    }
    }
}
}  // namespace

std::span<const int> footKinds() {
    static const std::vector<int> kinds = findFootKinds();
    return kinds;
}

std::span<const int> bossKinds() {
    static const std::vector<int> kinds = findBossKinds();
    return kinds;
}

int kindsOpenAt(int number) {
    const int all = static_cast<int>(footKinds().size());
    return std::clamp(3 + (number - 1) / 2, std::min(all, 1), all);
}

Script Wave::script() const { return {rules, steps, times, kinds, {}, boss >= 0 ? FIRST_GROUP_AT : 0}; }

std::vector<int> Wave::kindsSent() const {
    std::vector<int> sent;
    auto add = [&](int kind) {
        if (kind >= 0 && std::find(sent.begin(), sent.end(), kind) == sent.end()) sent.push_back(kind);
    };
    if (boss >= 0) add(boss);
    for (const Step& step : steps) {
        for (int i = 0; i < step.kindCount; ++i) add(kinds[step.kindFirst + i]);
        add(step.centreKind);
    }
    return sent;
}

Wave makeWave(std::uint32_t seed, int number) {
    Wave wave;
    wave.number = number;
    RandomGenerator draw(waveSeed(seed, number));
    WaveWriter writer(wave);
    const std::span<const int> foot = footKinds();
    const int open = kindsOpenAt(number);
    // Groups of the strongest few kinds open, more groups and larger as the waves go.
    auto strongKind = [&] { return foot[open - 1 - draw.below(std::min(open, 4))]; };
    int at = FIRST_GROUP_AT;
    const bool bossWave = number % BOSS_EVERY == 0 && !bossKinds().empty();
    if (bossWave) {
        const std::span<const int> bosses = bossKinds();
        wave.boss = bosses[(number / BOSS_EVERY - 1) % static_cast<int>(bosses.size())];
        Step step = writer.kinds({wave.boss});
        step.x.base = Battle::FIELD_WIDTH;
        step.y.base = 400;
        step.boss = true;
        writer.group(at, {step});
        at += GROUP_GAP;
    }
    const int groups = std::min(2 + number / 3, 8) - (bossWave ? 2 : 0);
    const int size = std::min(3 + number / 2, 15);
    for (int g = 0; g < groups; ++g) {
        const int kind = strongKind();
        writer.group(at, formation(writer, draw, size, kind, draw.below(3) == 0 ? strongKind() : kind));
        at += GROUP_GAP;
    }
    return wave;
}

void capSkillGains(std::vector<Character>& allies, const BattleSetup& setup) {
    for (Character& ally : allies) {
        const int fresh = makeUnit(0, 0, ally.type, setup.levelOf(ally.type), setup.difficulty).maxHp;
        const double most = SKILL_GAIN_CAP * fresh;
        if (ally.maxHp > most) ally.maxHp = static_cast<int>(most);
        if (ally.hp > ally.maxHp) ally.hp = ally.maxHp;
        ally.attackFactor = std::min(ally.attackFactor, SKILL_GAIN_CAP);
    }
}

void Run::start(std::uint32_t runSeed) {
    seed = runSeed;
    now = makeWave(seed, 1);
    next = makeWave(seed, 2);
    waveStart = 0;
    clearSince = -1;
}

bool Run::nextIsDue(const Battle& battle, int t) const {
    if (t - waveStart > now.lastGroupAt + LONGEST_WAIT) return true;
    return battle.enemies.empty() && clearSince >= 0 && t - clearSince >= BREAK_UPDATES;
}

void Run::step(Battle& battle, int t) {
    // The field counts as clear once the last group has come and no enemy is left.
    if (t - waveStart > now.lastGroupAt && battle.enemies.empty()) {
        if (clearSince < 0) clearSince = t;
    } else {
        clearSince = -1;
    }
    if (nextIsDue(battle, t)) {
        now = std::move(next);
        next = makeWave(seed, now.number + 1);
        waveStart = t;
        clearSince = -1;
    }
    runStageScript(battle, now.script(), t - waveStart);
}

void Run::strengthen(Character& enemy) const {
    // Powers by multiplying, so every machine rounds them alike.
    double hp = enemy.maxHp, attack = 1;
    for (int k = 1; k < now.number; ++k) {
        hp = std::min(hp * HP_GROWTH, static_cast<double>(std::numeric_limits<int>::max()));
        attack = std::min(attack * ATTACK_GROWTH, 1e12);
    }
    enemy.maxHp = static_cast<int>(hp);
    enemy.hp = enemy.maxHp;
    enemy.attackFactor *= attack;
}

}  // namespace endless
