/*
 * Turns a frame's battle events into sounds. Each event passes through soundOf, which picks a
 * sound by the event's kind and, for some kinds, by its subject, looked up in the ally, bullet or
 * foe tables. An empty result means silence, and the others go to the shared sound player in event
 * order.
 */
#include "battlescreen/BattleSounds.h"

#include <optional>

#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "base/SoundPlayer.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterIds.h"

namespace {
// What each of the second chapter's kinds sounds like doing its own thing, and
// each of its bosses walking in (Count: nothing of its own).
struct FoeSound {
    int type;
    SoundId acted, arrives;
};
// clang-format off
constexpr FoeSound FOE_SOUNDS[] = {
    // type           acted                  arrives
    {unit::MENDER,    SoundId::FoeMend,      SoundId::Count},
    {unit::SPLITTER,  SoundId::FoeSplit,     SoundId::Count},
    {unit::FLYER,     SoundId::FoeSwoop,     SoundId::Count},
    {unit::CALLER,    SoundId::FoeCall,      SoundId::Count},
    {unit::RUSHER,    SoundId::FoeRush,      SoundId::Count},
    {unit::SLEETMAW,  SoundId::Count,        SoundId::BossSleetmaw},
    {unit::BRAMBLE,   SoundId::Count,        SoundId::BossBramble},
    {unit::GLOAMWICK, SoundId::FoeCall,      SoundId::BossGloamwick},  // it calls flyers
};
// clang-format on

std::optional<SoundId> foeSound(int type, SoundId FoeSound::*which) {
    // The member pointer lets one lookup serve both columns, acted and arrives. A type without a
    // row and a Count entry both come back empty, and the caller decides what that means.
    const FoeSound* row = findRow(FOE_SOUNDS, &FoeSound::type, type);
    if (!row || row->*which == SoundId::Count) return std::nullopt;
    return row->*which;
}

std::optional<SoundId> soundOf(const BattleEvent& event) {
    // What subject means depends on the event kind: a unit type for some, a bullet kind for SHOT.
    // The ally found here is therefore used only under SUMMONED and SKILL_FIRED, each of which
    // checks it for null.
    const Ally* ally = allyOfType(event.subject);
    switch (event.kind) {
    case BattleEventKind::SHOT:
        if (const BulletKind* kind = bulletKind(event.subject)) return kind->shot;
        return std::nullopt;
    case BattleEventKind::HIT:
        return event.subject == unit::BASE ? SoundId::BaseHit : SoundId::Hit;
    case BattleEventKind::ENEMY_DEFEATED:
        return SoundId::EnemyDefeated;
    case BattleEventKind::BOSS_ARRIVED:
        // A boss without its own arrival sound gets the general one.
        return foeSound(event.subject, &FoeSound::arrives).value_or(SoundId::BossArrives);
    case BattleEventKind::SUMMONED:
        if (ally) return ally->sounds.summoned;
        return std::nullopt;
    case BattleEventKind::REFUSED:
        return SoundId::SummonRefused;
    case BattleEventKind::SPEED_CHANGED:
        return SoundId::SpeedSwitch;
    case BattleEventKind::SKILL_FIRED:
        if (ally) return ally->sounds.skill;
        return std::nullopt;
    case BattleEventKind::FOE_ACTED:
        // No fallback here, unlike arrivals: SLEETMAW has Count under acted, so its action stays
        // silent.
        return foeSound(event.subject, &FoeSound::acted);
    case BattleEventKind::SHIELD_BLOCKED:
        return SoundId::FoeShieldBlock;
    case BattleEventKind::SHIELD_BROKEN:
        return SoundId::FoeShieldBreak;
    case BattleEventKind::BOSS_PHASE:
        return SoundId::BossPhase;
    }
    // Reached only by a kind with no case above.
    return std::nullopt;
}
}  // namespace

void playBattleSounds(const BattleEvents& events) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    for (const BattleEvent& event : events)
        if (const std::optional<SoundId> id = soundOf(event)) sound.play(*id);
}
