#include "replay/RulesHash.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "assets/AllyTable.h"
#include "battle/Battle.h"
#include "battle/Behaviours.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterTypes.h"
#include "battle/DifficultyScaling.h"
#include "battle/EffectKinds.h"
#include "battle/PanelPrice.h"
#include "battle/SkillAmounts.h"
#include "battle/CharacterIds.h"
#include "replay/Replay.h"
#include "replay/StateDigest.h"

namespace {
// Fnv1a takes double or long, and a plain int would be ambiguous between the two; the parameter
// settles it as long.
void addInt(Fnv1a& h, long v) { h.add(v); }

// The allies the hash has always covered: the first format's six, the first
// rows of the ally table. An ally added since is on no such replay's panel (it
// starts unrecruited and their setups give it no level), so its rows leave the
// hash alone and every replay recorded before it still verifies.
bool hashedAlly(int type) {
    const int index = allyIndexOfType(type);
    return index >= 0 && index < FIRST_FORMAT_ALLY_COUNT;
}
// A row of a table that holds allies and other units: an ally's only if hashed.
bool hashedUnit(int type) { return allyIndexOfType(type) < 0 || hashedAlly(type); }

// The types whose rows count: those wanted, of the allies only the hashed ones.
template <class Wanted>
std::vector<const CharacterType*> typesWanted(Wanted&& wanted) {
    std::vector<const CharacterType*> rows;
    for (const CharacterType& t : CHARACTER_TYPES)
        if (hashedUnit(t.id) && wanted(t)) rows.push_back(&t);
    return rows;
}

// The five-stage game's count of wave scripts, which the hash of the replays
// that named their stage by number counted.
constexpr int NUMBERED_STAGES = 5;

// Each behaviour with the types that choose it, as the one table of volleys
// once listed them: every behaviour but the plain aimed shot, in the table's
// order (its index the volley's number), and its types by id.
void addBehaviours(Fnv1a& h, const std::vector<const CharacterType*>& types) {
    for (std::size_t b = 0; b < std::size(BEHAVIOURS); ++b) {
        if (&BEHAVIOURS[b] == PLAIN_BEHAVIOUR) continue;
        std::vector<int> ids;
        for (const CharacterType* t : types)
            if (behaviourNamed(t->behaviour) == &BEHAVIOURS[b]) ids.push_back(t->id);
        std::sort(ids.begin(), ids.end());
        for (int id : ids) {
            addInt(h, id);
            addInt(h, static_cast<long>(b));
        }
    }
}

// Every table, with the rows of these unit types.
void addTables(Fnv1a& h, const std::vector<const CharacterType*>& types) {
    for (const CharacterType* t : types) {
        h.add(std::string(t->name));
        for (long v : {t->id, static_cast<int>(t->kind), t->hp, t->hpPerLevel, t->interval, t->intervalPerLevel,
                       t->bulletType, t->reach, t->reachPerLevel, t->cost})
            addInt(h, v);
        for (double v : {t->attack, t->attackPerLevel, t->attackDivisor, t->speed}) h.add(v);
        // The columns the first chapter's rows leave at nothing count for the later ones.
        if (t->chapter != 1)
            for (long v : {t->chapter, t->shield, t->offspring, t->offspringCount}) addInt(h, v);
    }
    for (const BulletKind& k : BULLET_KINDS) {
        addInt(h, k.kind);
        for (double v : {k.speed, k.accel, k.push}) h.add(v);
    }
    for (const DifficultyScale& s : DIFFICULTY_SCALES)
        for (double v : {s.speed, s.hp, s.attackFactor}) h.add(v);
    for (const SkillAmounts& a : SKILL_AMOUNTS) {
        if (!hashedAlly(a.type)) continue;
        addInt(h, a.type);
        for (const SkillStep& step : a.version) {
            h.add(step.first);
            addInt(h, step.second);
        }
    }
    addBehaviours(h, types);
    for (const EffectKind& e : EFFECT_KINDS) {
        if (e.allyType >= 0 && !hashedAlly(e.allyType)) continue;
        addInt(h, e.id);
        addInt(h, e.life);
    }
    for (const Ally& a : ALLIES) {
        if (!hashedAlly(a.type)) continue;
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

// The first chapter's types: the rows its replays were recorded under. A later
// chapter's rows, and an ally's added since, are not in this hash.
std::uint64_t numberedStageRulesHash() {
    static const std::uint64_t hash = [] {
        Fnv1a h;
        addTables(h, typesWanted([](const CharacterType& t) { return t.chapter == 1; }));
        addInt(h, NUMBERED_STAGES);
        addFieldSize(h);
        return h.value;
    }();
    return hash;
}

std::uint64_t rulesHashFor(const BattleSetup& setup) {
    const stage_script::Script script = setup.script();
    auto inEndless = [&](int id) {
        if (!setup.endless()) return false;
        for (auto kinds : {endless::footKinds(), endless::bossKinds()})
            for (int kind : kinds)
                if (kind == id) return true;
        return false;
    };
    // The types its battle can meet: the allies, the base, the kinds its script (or the endless waves) sends ...
    auto sent = [&](const CharacterType& t) {
        if (t.id == unit::BASE || allyIndexOfType(t.id) >= 0 || inEndless(t.id)) return true;
        for (int kind : script.kinds)
            if (kind == t.id) return true;
        for (const stage_script::Step& step : script.steps)
            if (step.centreKind == t.id) return true;
        return false;
    };
    // ... and what those bring onto the field (a splitter's halves, a caller's little ones).
    auto met = [&](const CharacterType& t) {
        if (sent(t)) return true;
        for (const CharacterType& other : CHARACTER_TYPES)
            if (other.offspring == t.id && sent(other)) return true;
        return false;
    };
    Fnv1a h;
    addTables(h, typesWanted(met));
    addFieldSize(h);
    addInt(h, static_cast<long>(scriptHash(script)));
    // An endless battle's waves: their numbers, and the kinds they draw from in
    // the order they open them (a new stage file may reorder those).
    if (setup.endless()) {
        for (double v : {1.0 * endless::BOSS_EVERY, 1.0 * endless::GROUP_GAP, 1.0 * endless::FIRST_GROUP_AT,
                         1.0 * endless::BREAK_UPDATES, 1.0 * endless::LONGEST_WAIT, endless::HP_GROWTH,
                         endless::ATTACK_GROWTH, endless::SKILL_GAIN_CAP})
            h.add(v);
        for (auto kinds : {endless::footKinds(), endless::bossKinds()}) {
            addInt(h, static_cast<long>(kinds.size()));
            for (int kind : kinds) addInt(h, kind);
        }
    }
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
