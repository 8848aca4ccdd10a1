// The sounds the game asks for, as the headless backend records them: what a
// summon, a skill, a purchase or a result plays, the limit per frame, the mute
// controls and the music of each screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "assets/TextureHandler.h"
#include "base/SoundPlayer.h"
#include "battle/CharacterIds.h"
#include "battlescreen/BattleSounds.h"
#include "battlescreen/StageScene.h"
#include "menu_art_folder.h"
#include "save/SaveData.h"
#include "save/Settings.h"
#include "save/SoundSettings.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
std::vector<SoundId> effectsPlayed() {
    std::vector<SoundId> ids;
    for (const SoundCall& c : headless().sounds)
        if (c.op == SoundCall::EFFECT) ids.push_back(static_cast<SoundId>(c.id));
    return ids;
}

long countOf(SoundId id) {
    const std::vector<SoundId> ids = effectsPlayed();
    return std::count(ids.begin(), ids.end(), id);
}

// The last music call: a track, or STOP_MUSIC; -1 when there was none.
int lastMusicCall() {
    for (auto it = headless().sounds.rbegin(); it != headless().sounds.rend(); ++it) {
        if (it->op == SoundCall::MUSIC) return it->id;
        if (it->op == SoundCall::STOP_MUSIC) return -2;
    }
    return -1;
}

const char* name(SoundId id) { return soundPath(id); }

// What the battle screen does after a frame, a moment after the last one
// heard (no rapid effect still spacing): the rules' events, heard.
void hear(Battle& battle) {
    for (int f = 0; f < SoundPlayer::MERGE_FRAMES; ++f) SoundPlayer::getInstance().beginFrame();
    playBattleSounds(battle.events);
    battle.events.clear();
}

class SoundEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        art.emplace(SCENE_IMAGES);
        TextureHandler::getInstance().loadAll();
        headless().sounds.clear();
    }
    void TearDown() override {
        game.reset();
        art.reset();
    }

    // One frame of the whole game with the mouse at (x, y).
    void gameFrame(int x, int y, bool down = false) {
        headless().setMouse(x, y, down ? 1 : 0);
        game->frame();
    }
    void gameClick(int x, int y) {
        gameFrame(x, y, false);
        gameFrame(x, y, true);
        gameFrame(x, y, false);
    }

    std::optional<ArtFolder> art;
    std::optional<Game> game;
};

// Spelled out here rather than read from the ally table, so a table that
// gave two allies the same sound would fail.
struct AllyCase {
    int type;
    SoundId summon;
    SoundId skill;
};
const AllyCase ALLY_CASES[] = {
    {unit::TAVI, SoundId::SummonTavi, SoundId::SkillTavi},    {unit::BRISA, SoundId::SummonBrisa, SoundId::SkillBrisa},
    {unit::ORIEL, SoundId::SummonOriel, SoundId::SkillOriel}, {unit::PIMMA, SoundId::SummonPimma, SoundId::SkillPimma},
    {unit::DESSA, SoundId::SummonDessa, SoundId::SkillDessa}, {unit::KOVA, SoundId::SummonKova, SoundId::SkillKova},
};
}  // namespace

TEST_F(SoundEventTest, EachAllySummonsWithItsOwnSoundAndTooLittleMagicIsRefused) {
    for (const AllyCase& c : ALLY_CASES) {
        Battle stage(savedSetup(1));
        stage.state.magic = 100000;
        headless().sounds.clear();
        stage.summonAlly(c.type, 0);
        hear(stage);
        EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{c.summon}) << name(c.summon);

        stage.state.magic = 0;
        const std::size_t allies = stage.allies.size();
        headless().sounds.clear();
        SoundPlayer::getInstance().beginFrame();
        stage.summonAlly(c.type, 0);
        hear(stage);
        EXPECT_EQ(stage.allies.size(), allies);
        EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::SummonRefused}) << name(c.summon);
    }
}

TEST_F(SoundEventTest, EachSkillPlaysItsOwnCutInSound) {
    for (const AllyCase& c : ALLY_CASES) {
        Battle stage(savedSetup(1));
        headless().sounds.clear();
        stage.activateSkill(c.type);
        hear(stage);
        EXPECT_EQ(countOf(c.skill), 1) << name(c.skill);
    }
}

TEST_F(SoundEventTest, BossArrivalShotsHitsAndDefeatsAreHeard) {
    Battle stage(savedSetup(1));
    stage.spawn(900, 500, unit::GORM, SIDE_ENEMY);
    stage.markLastAsEssential(SIDE_ENEMY);
    hear(stage);
    EXPECT_EQ(countOf(SoundId::BossArrives), 1);

    stage.spawnBullet(100, 500, 0.0, 1.0, 33, SIDE_ALLY);
    hear(stage);
    stage.spawnBullet(100, 500, 0.0, 1.0, 154, SIDE_ENEMY);
    hear(stage);
    EXPECT_EQ(countOf(SoundId::ShotIce), 1);
    EXPECT_EQ(countOf(SoundId::ShotBeam), 1);

    Character& base = stage.allies[0];
    stage.applyHit(base, stage.enemyBullets[0]);
    stage.applyHit(stage.enemies[0], stage.allyBullets[0]);
    hear(stage);
    EXPECT_EQ(countOf(SoundId::BaseHit), 1);
    EXPECT_EQ(countOf(SoundId::Hit), 1);

    stage.spawn(950, 500, unit::KEDAMA1, SIDE_ENEMY);
    stage.enemies.back().hp = 0;
    stage.removeDead();
    hear(stage);
    EXPECT_EQ(countOf(SoundId::EnemyDefeated), 1);
}

TEST_F(SoundEventTest, OneEffectStartsAtMostTwicePerFrame) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    ASSERT_FALSE(isRapid(SoundId::BaseHit));
    for (int i = 0; i < 5; ++i) sound.play(SoundId::BaseHit);
    sound.play(SoundId::SummonTavi);
    EXPECT_EQ(countOf(SoundId::BaseHit), SoundPlayer::MAX_STARTS_PER_FRAME);
    EXPECT_EQ(countOf(SoundId::SummonTavi), 1);
    sound.beginFrame();
    for (int i = 0; i < 5; ++i) sound.play(SoundId::BaseHit);
    EXPECT_EQ(countOf(SoundId::BaseHit), 2 * SoundPlayer::MAX_STARTS_PER_FRAME);
}

// A rapid effect asked for again within its merge window, or within the gap
// after any rapid start, is the one already sounding; the occasional effects
// are not spaced.
TEST_F(SoundEventTest, RapidEffectsAreSpacedByTheirMergeWindowAndTheGap) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    const int window = SoundPlayer::MERGE_FRAMES, gap = SoundPlayer::RAPID_GAP_FRAMES;
    ASSERT_GT(window, gap);
    ASSERT_GT(gap, 1);
    for (const SoundFile& row : SOUND_FILES) {
        const SoundId other = row.id == SoundId::UiClick ? SoundId::StageChosen : SoundId::UiClick;
        headless().sounds.clear();
        sound.reset();
        // Asked for three times in every frame of three windows, with an
        // occasional effect once a frame beside it.
        for (int frame = 0; frame < 3 * window; ++frame) {
            sound.beginFrame();
            for (int i = 0; i < 3; ++i) sound.play(row.id);
            sound.play(other);
        }
        EXPECT_EQ(countOf(row.id), row.rapid ? 3 : 3 * window * SoundPlayer::MAX_STARTS_PER_FRAME) << row.path;
        EXPECT_EQ(countOf(other), 3 * window) << row.path;
    }

    // A hit, then another rapid effect (or the hit again) some frames later.
    struct Case {
        SoundId second;
        int after;  // frames
        long heard;
    };
    const Case cases[] = {
        {SoundId::ShotOrb, gap - 1, 1}, {SoundId::ShotOrb, gap, 2}, {SoundId::Hit, gap, 1},
        {SoundId::Hit, window - 1, 1},  {SoundId::Hit, window, 2},  {SoundId::BaseHit, 0, 2},
    };
    for (const Case& c : cases) {
        headless().sounds.clear();
        sound.reset();
        sound.beginFrame();
        sound.play(SoundId::Hit);
        for (int f = 0; f < c.after; ++f) sound.beginFrame();
        sound.play(c.second);
        EXPECT_EQ(static_cast<long>(effectsPlayed().size()), c.heard) << soundPath(c.second) << " after " << c.after;
    }

    // Two rapid effects asked for in every frame, the same one always first:
    // the second is heard too, and together they keep the gap.
    headless().sounds.clear();
    sound.reset();
    const int frames = 10 * window;
    for (int f = 0; f < frames; ++f) {
        sound.beginFrame();
        sound.play(SoundId::ShotOrb);
        sound.play(SoundId::Hit);
    }
    EXPECT_GE(countOf(SoundId::Hit), frames / window - 1);
    EXPECT_LE(countOf(SoundId::Hit) + countOf(SoundId::ShotOrb), frames / gap);

    // A boss ring of sixty bullets in one frame is one shot sound.
    Battle stage(savedSetup(5));
    sound.reset();
    sound.beginFrame();
    headless().sounds.clear();
    for (int i = 0; i < 60; ++i) stage.spawnBullet(1500, 300, i * 0.1, 1.0, 41, SIDE_ENEMY);
    hear(stage);
    EXPECT_EQ(stage.enemyBullets.size(), 60u);
    EXPECT_EQ(countOf(SoundId::ShotOrb), 1);
}

TEST_F(SoundEventTest, MutedEffectsAreNotStartedButTheMusicKeepsItsPlace) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    sound.setMuted(true);
    sound.play(SoundId::UiClick);
    sound.playMusic(MusicId::Stage3);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(lastMusicCall(), static_cast<int>(MusicId::Stage3));
    sound.setMuted(false);
    sound.play(SoundId::UiClick);
    EXPECT_EQ(countOf(SoundId::UiClick), 1);
}

TEST_F(SoundEventTest, WinOpensWithItsJingleAndEachLevelLineTicks) {
    SaveData save;
    save.levelUp(unit::TAVI);  // tavi level 2, brisa level 1; the rest not recruited
    ClearScene scene(save);
    RandomGenerator random;
    BattleResult won;
    won.won = true;
    scene.setResult(won, random);
    frameInput(500, 300, false);
    scene.frame();
    EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::WinJingle});
    headless().sounds.clear();
    while (scene.getResultFrame() < 100) {
        SoundPlayer::getInstance().beginFrame();
        scene.frame();
    }
    // Two recruited allies, two lines; each ticks as it appears, a level-up brighter.
    const long ticks = countOf(SoundId::CandyTick) + countOf(SoundId::LevelUp);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(countOf(SoundId::LevelUp),
              (scene.hasLeveledUp(unit::TAVI) ? 1 : 0) + (scene.hasLeveledUp(unit::BRISA) ? 1 : 0));
    EXPECT_EQ(countOf(SoundId::WinJingle), 0);
}

TEST_F(SoundEventTest, LossOpensWithItsJingle) {
    SaveData save;
    GameOverScene scene(save);
    frameInput(500, 300, false);
    scene.frame();
    scene.frame();
    EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::LoseJingle});
}

TEST_F(SoundEventTest, CandyPurchaseAndRefusal) {
    game.emplace();
    SaveData& save = game->saveData();
    save.addCandy(-save.getCandy() + 10);
    game->menu().buyLevel(unit::ORIEL);  // recruiting costs 10
    EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::CandySpent});
    EXPECT_EQ(save.get(unit::ORIEL), 1);
    headless().sounds.clear();
    game->menu().buyLevel(unit::KOVA);  // no candy left
    EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::PurchaseRefused});
    EXPECT_EQ(save.get(unit::KOVA), 0);
    EXPECT_EQ(save.getCandy(), 0);
}

TEST_F(SoundEventTest, MusicFollowsTheScreens) {
    game.emplace();
    gameFrame(700, 150);
    EXPECT_EQ(lastMusicCall(), static_cast<int>(MusicId::Title));
    const std::size_t calls = headless().sounds.size();
    gameFrame(700, 150);
    EXPECT_EQ(headless().sounds.size(), calls) << "the same track is not started again";

    game->startStage(2);
    gameFrame(700, 150);
    EXPECT_EQ(lastMusicCall(), static_cast<int>(MusicId::Stage2));
    game->getBattleScene()->battle.bossPresent = true;
    gameFrame(700, 150);
    EXPECT_EQ(lastMusicCall(), static_cast<int>(MusicId::Stage2Boss));

    game->showResult(BattleResult{});
    gameFrame(700, 150);
    EXPECT_EQ(lastMusicCall(), static_cast<int>(MusicId::Results));
    EXPECT_EQ(countOf(SoundId::LoseJingle), 1);
}

TEST_F(SoundEventTest, MKeyAndSpeakerMuteAndUnmuteAndTheChoiceIsKept) {
    const std::string dir = makeTempDir();
    game.emplace(dir + "/savedata");
    SoundPlayer& sound = SoundPlayer::getInstance();

    headless().pushKey(KEY_M);
    gameFrame(700, 150);
    gameFrame(700, 150);  // one press, one toggle
    EXPECT_TRUE(sound.isMuted());
    Settings file;
    ASSERT_TRUE(file.load(dir + "/settings.ini"));
    EXPECT_EQ(file.getInt("muted", -1, 0, 1), 1);

    // The title page's speaker, top right: the click unmutes and does not reach
    // the page under it.
    gameClick(980, 44);
    EXPECT_FALSE(sound.isMuted());
    EXPECT_EQ(game->menu().getPage(), 0);
    ASSERT_TRUE(file.load(dir + "/settings.ini"));
    EXPECT_EQ(file.getInt("muted", -1, 0, 1), 0);
    const SoundCall& last = headless().sounds.back();
    EXPECT_EQ(last.op, SoundCall::MUTE);
    EXPECT_EQ(last.value, 0);

    // Elsewhere the click goes on to the page as before.
    gameClick(500, 400);
    EXPECT_EQ(game->menu().getPage(), 1);
    EXPECT_FALSE(sound.isMuted());
}

TEST_F(SoundEventTest, MenuTicksOnANewButtonAndClicksWithTheirOwnSounds) {
    game.emplace();
    gameClick(700, 150);  // the title page's whole screen: a click, no hover tick
    EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::UiClick});
    headless().sounds.clear();
    gameFrame(170, 245);  // onto stage 1
    gameFrame(170, 250);  // still on it
    EXPECT_EQ(effectsPlayed(), std::vector<SoundId>{SoundId::UiHover});
    headless().sounds.clear();
    gameClick(170, 245);
    EXPECT_EQ(countOf(SoundId::StageChosen), 1);
}

// The speaker stands on the title page, the stage select and the battle screen,
// nowhere else: not on the candy page, not while the fade into a battle runs,
// not on a result screen.
TEST_F(SoundEventTest, TheSpeakerStandsOnTheTitleTheStageSelectAndTheBattle) {
    game.emplace();
    struct Spot {
        int x, y;
        bool operator==(const Spot&) const = default;
    };
    // Where the last frame drew the speaker (its body's first box, inked), if anywhere.
    auto speaker = [] {
        std::optional<Spot> at;
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX && c.colour == rgb(58, 42, 72) && c.x2 - c.x == 48 && c.y2 - c.y == 56)
                at = Spot{c.x - 4, c.y};
        return at;
    };
    auto frameAt = [&](int x, int y, bool down = false) {
        headless().calls.clear();
        gameFrame(x, y, down);
    };
    auto clickAt = [&](int x, int y) {
        frameAt(x, y);
        frameAt(x, y, true);
        frameAt(x, y);
    };
    const Spot TITLE{952, 16}, STAGES{532, 28}, BATTLE{240, 0};

    frameAt(700, 150);
    EXPECT_EQ(speaker(), TITLE);
    clickAt(700, 150);
    EXPECT_EQ(speaker(), STAGES) << "on the frame the page changes";
    clickAt(926, 60);
    EXPECT_EQ(speaker(), std::nullopt) << "candy page";
    clickAt(955, 60);
    EXPECT_EQ(speaker(), STAGES);
    clickAt(170, 245);
    ASSERT_TRUE(game->launchFade().running());
    while (game->currentScene() == SceneId::Menu) {
        EXPECT_EQ(speaker(), std::nullopt) << "fade frame " << game->launchFade().frames();
        frameAt(700, 150);
    }
    EXPECT_EQ(speaker(), std::nullopt) << "the fade's last frame";
    frameAt(700, 150);
    EXPECT_EQ(speaker(), BATTLE);
    game->showResult(BattleResult{});
    frameAt(700, 150);
    EXPECT_EQ(speaker(), std::nullopt) << "result screen";
    game->returnToMenu();
    frameAt(700, 150);
    EXPECT_EQ(speaker(), TITLE);
}

// The battle hands its sounds over once: a frame's events are heard after that
// frame, and the next frame starts with none of them, paused or not.
TEST_F(SoundEventTest, TheScreenHearsEachFramesEventsOnce) {
    StageScene scene(savedSetup(1));
    scene.battle.state.magic = 100000;
    BattleCommands summon;
    summon.card = 0;  // the first ally on the panel, recruited from the start
    const SoundId summoned = ALLIES[0].sounds.summoned;
    headless().sounds.clear();
    scene.play(summon);
    EXPECT_EQ(scene.battle.events.front(), (BattleEvent{BattleEventKind::SUMMONED, ALLIES[0].type}));
    EXPECT_EQ(countOf(summoned), 1);
    scene.play(BattleCommands{});
    EXPECT_EQ(countOf(summoned), 1);
    BattleCommands pause;
    pause.togglePause = true;
    scene.play(pause);
    EXPECT_TRUE(scene.battle.events.empty());
    EXPECT_EQ(countOf(summoned), 1);
}
