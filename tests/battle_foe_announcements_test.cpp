// The band that names the foes: a boss as it walks in and as each later phase
// begins, ahead of a kind's note, and each new kind once a battle.
#include <gtest/gtest.h>

#include "battle/BossPhases.h"
#include "battlescreen/FoeAnnouncements.h"
#include "battle_fixture.h"

namespace {
class FoeAnnouncementsTest : public BattleTest {
protected:
    Battle battle{savedSetup(1)};
    FoeAnnouncements foes;

    // The lines shown, in order, until the band is empty.
    std::vector<std::string> playOut() {
        std::vector<std::string> lines;
        battle.events.clear();
        battle.enemies.clear();
        for (int i = 0; i < 20 * ANNOUNCEMENT_FRAMES && foes.showing(); ++i) {
            if (lines.empty() || lines.back() != foes.showing()->line) lines.push_back(foes.showing()->line);
            foes.follow(battle);
        }
        return lines;
    }
};
}  // namespace

TEST_F(FoeAnnouncementsTest, ANewKindIsNamedOnceABattle) {
    const FoeWords& mender = *foeWords(unit::MENDER);
    addEnemy(battle, 1500, 400, unit::MENDER);
    addEnemy(battle, 1600, 400, unit::MENDER);
    addEnemy(battle, 1600, 400, unit::KEDAMA1);  // a first chapter's kind goes unnamed
    foes.follow(battle);
    ASSERT_TRUE(foes.showing());
    EXPECT_EQ(foes.showing()->words, &mender);
    EXPECT_EQ(playOut(), std::vector<std::string>{mender.line});

    addEnemy(battle, 1500, 400, unit::MENDER);
    foes.follow(battle);
    EXPECT_FALSE(foes.showing()) << "named already this battle";
    foes.reset();
    foes.follow(battle);
    EXPECT_TRUE(foes.showing()) << "a new battle names it again";
}

// A boss's words go ahead of a kind's note; each phase the battle tells shows
// its own line, and the boss itself is never named as a kind.
TEST_F(FoeAnnouncementsTest, ABossIsNamedAsItComesAndAtEachPhase) {
    const FoeWords& boss = *foeWords(unit::GLOAMWICK);
    ASSERT_TRUE(boss.boss());
    addEnemy(battle, 1500, 400, unit::RUSHER);
    foes.follow(battle);
    battle.spawn(2000, 400, unit::GLOAMWICK, SIDE_ENEMY);
    battle.events.clear();
    battle.markLastAsEssential(SIDE_ENEMY);
    foes.follow(battle);
    EXPECT_EQ(foes.showing()->words, &boss);
    battle.tell(BattleEventKind::BOSS_PHASE, unit::GLOAMWICK, 2);
    foes.follow(battle);
    EXPECT_EQ((std::vector<std::string>{boss.phases[1], boss.line, foeWords(unit::RUSHER)->line}), playOut());
}
