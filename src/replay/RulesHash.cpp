#include "replay/RulesHash.h"

#include <iterator>

#include "assets/AllyTable.h"
#include "battle/Battle.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterTypes.h"
#include "battle/DifficultyScaling.h"
#include "battle/EffectKinds.h"
#include "battle/PanelPrice.h"
#include "battle/SkillAmounts.h"
#include "battle/VolleyKinds.h"
#include "assets/StageTable.h"
#include "battle/CharacterIds.h"
#include "replay/StateDigest.h"

namespace {
void addInt(Fnv1a& h, long v) { h.add(v); }

// The five-stage game's count of wave scripts, part of the first replay format's hash.
constexpr int FIRST_FORMAT_STAGES = 5;

void addType(Fnv1a& h, const CharacterType& t) {
    h.add(std::string(t.name));
    for (long v : {t.id, static_cast<int>(t.kind), t.hp, t.hpPerLevel, t.interval, t.intervalPerLevel, t.bulletType,
                   t.reach, t.reachPerLevel, t.cost})
        addInt(h, v);
    for (double v : {t.attack, t.attackPerLevel, t.attackDivisor, t.speed}) h.add(v);
}

// Every table but the unit types'; wanted(id) says which types' rows count.
template <class Wanted>
void addTables(Fnv1a& h, Wanted&& wanted) {
    for (const CharacterType& t : CHARACTER_TYPES)
        if (wanted(t.id)) addType(h, t);
    for (const BulletKind& k : BULLET_KINDS) {
        addInt(h, k.kind);
        for (double v : {k.speed, k.accel, k.push}) h.add(v);
    }
    for (const DifficultyScale& s : DIFFICULTY_SCALES)
        for (double v : {s.speed, s.hp, s.attackFactor}) h.add(v);
    for (const SkillAmounts& a : SKILL_AMOUNTS) {
        addInt(h, a.type);
        for (const SkillStep& step : a.version) {
            h.add(step.first);
            addInt(h, step.second);
        }
    }
    for (const VolleyRow& v : VOLLEYS) {
        addInt(h, v.type);
        addInt(h, static_cast<int>(v.volley));
    }
    for (const EffectKind& e : EFFECT_KINDS) {
        addInt(h, e.id);
        addInt(h, e.life);
    }
    for (const Ally& a : ALLIES) {
        addInt(h, a.type);
        addInt(h, a.recruited ? 1 : 0);
    }
    for (long v : {PRICE_STEP, SKILL_MAGIC_NEEDED, SKILL_COOLDOWN, SKILL_UPGRADE_LEVEL, Battle::END_DELAY})
        addInt(h, v);
}

void addFieldSize(Fnv1a& h) {
    for (double v : {Battle::FIELD_WIDTH, Battle::VIEW_WIDTH}) h.add(v);
}
}  // namespace

std::uint64_t firstFormatRulesHash() {
    static const std::uint64_t hash = [] {
        Fnv1a h;
        addTables(h, [](int) { return true; });
        addInt(h, FIRST_FORMAT_STAGES);
        addFieldSize(h);
        return h.value;
    }();
    return hash;
}

std::uint64_t rulesHashFor(const BattleSetup& setup) {
    const stage_script::Script script = setup.script();
    auto met = [&](int id) {
        if (id == unit::BASE) return true;
        for (const Ally& a : ALLIES)
            if (a.type == id) return true;
        for (int kind : script.kinds)
            if (kind == id) return true;
        for (const stage_script::Step& step : script.steps)
            if (step.centreKind == id) return true;
        return false;
    };
    Fnv1a h;
    addTables(h, met);
    addFieldSize(h);
    addInt(h, static_cast<long>(scriptHash(script)));
    return h.value;
}

std::uint64_t scriptHash(const stage_script::Script& s) {
    Fnv1a h;
    for (const stage_script::Rule& r : s.rules)
        for (long v : {static_cast<long>(r.when), static_cast<long>(r.timeFirst), static_cast<long>(r.timeCount),
                       static_cast<long>(r.period), static_cast<long>(r.after), static_cast<long>(r.before),
                       static_cast<long>(r.stepFirst), static_cast<long>(r.stepCount)})
            addInt(h, v);
    for (const stage_script::Step& p : s.steps) {
        for (long v : {static_cast<long>(p.shape), static_cast<long>(p.kindFirst), static_cast<long>(p.kindCount),
                       static_cast<long>(p.x.spread), static_cast<long>(p.y.spread), static_cast<long>(p.count),
                       static_cast<long>(p.rows), static_cast<long>(p.centreKind), static_cast<long>(p.boss)})
            addInt(h, v);
        for (double v : {p.x.base, p.y.base, p.dx, p.dy, p.radius}) h.add(v);
    }
    for (auto list : {s.times, s.kinds, s.bigWaves}) {
        addInt(h, static_cast<long>(list.size()));
        for (int v : list) addInt(h, v);
    }
    addInt(h, s.boss);
    return h.value;
}
