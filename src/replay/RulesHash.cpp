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
#include "battle/WaveScripts.h"
#include "replay/Replay.h"
#include "replay/StateDigest.h"

namespace {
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

// The first chapter's types: the rows its replays were recorded under. A later
// chapter's rows, and an ally's added since, are not in this hash.
std::vector<const CharacterType*> firstChapterTypes() {
    std::vector<const CharacterType*> rows;
    for (const CharacterType& t : CHARACTER_TYPES)
        if (t.chapter == 1 && hashedUnit(t.id)) rows.push_back(&t);
    return rows;
}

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

std::uint64_t computeRulesHash() {
    Fnv1a h;
    const std::vector<const CharacterType*> types = firstChapterTypes();
    for (const CharacterType* t : types) {
        h.add(std::string(t->name));
        for (long v : {t->id, static_cast<int>(t->kind), t->hp, t->hpPerLevel, t->interval, t->intervalPerLevel,
                       t->bulletType, t->reach, t->reachPerLevel, t->cost})
            addInt(h, v);
        for (double v : {t->attack, t->attackPerLevel, t->attackDivisor, t->speed}) h.add(v);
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
    for (long v : {PRICE_STEP, SKILL_MAGIC_NEEDED, SKILL_COOLDOWN, SKILL_UPGRADE_LEVEL, Battle::END_DELAY,
                   static_cast<int>(std::size(WAVE_SCRIPTS))})
        addInt(h, v);
    for (double v : {Battle::FIELD_WIDTH, Battle::VIEW_WIDTH}) h.add(v);
    return h.value;
}
}  // namespace

std::uint64_t rulesHash() {
    static const std::uint64_t hash = computeRulesHash();
    return hash;
}
