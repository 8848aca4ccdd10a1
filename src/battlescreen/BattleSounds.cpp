#include "battlescreen/BattleSounds.h"

#include <optional>

#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "base/SoundPlayer.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterIds.h"

namespace {
std::optional<SoundId> soundOf(const BattleEvent& event) {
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
        return SoundId::BossArrives;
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
        return std::nullopt;
    case BattleEventKind::SHIELD_BLOCKED:
    case BattleEventKind::SHIELD_BROKEN:
        return SoundId::Hit;
    case BattleEventKind::BOSS_PHASE:
        return SoundId::BossArrives;
    }
    return std::nullopt;
}
}  // namespace

void playBattleSounds(const BattleEvents& events) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    for (const BattleEvent& event : events)
        if (const std::optional<SoundId> id = soundOf(event)) sound.play(*id);
}
