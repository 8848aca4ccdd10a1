#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "BattleRun.h"
#include "PanelGreedyPlayer.h"
#include "battle/CharacterIds.h"
#include "assets/StageTable.h"
#include "battlescreen/StageScene.h"
#include "support/Headless.h"

namespace {
const std::string SEED_DIGEST_FILE = std::string(QUENMIRE_SOURCE_DIR) + "/tests/data/sim_seed_digest.txt";

// The stored digest: the first line of the file that is not a comment.
std::uint64_t storedDigest() {
    std::ifstream in(SEED_DIGEST_FILE);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') return std::stoull(line);
    ADD_FAILURE() << "no digest in tests/data/sim_seed_digest.txt";
    return 0;
}

class SimBattle : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        headless().setRecording(false);
    }
    void TearDown() override { resetGameState(); }
};

// FNV-1a over the whole battlefield after every frame.
struct Digest {
    std::uint64_t value = 1469598103934665603ull;
    void add(double v) {
        unsigned char bytes[sizeof v];
        // Hashing the raw bytes makes even a last-bit difference count; 0.0 and -0.0 hash
        // differently.
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
    // The order of the fields is part of the digest: swapping two changes the value.
    void add(const Character& c) {
        add(c.x);
        add(c.y);
        add(c.hp);
        add(c.speed);
        add(c.heading);
    }
};
}  // namespace

// The first chapter's stages by their files' names; a later stage runs as well.
TEST_F(SimBattle, EachStageSpawnsItsEnemiesInThreeThousandUpdates) {
    const std::map<std::string, int> totals = {
        {"stage1", 20}, {"stage2", 31}, {"stage3", 29}, {"stage4", 168}, {"stage5", 42}};
    std::size_t known = 0;
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        BattleRunSetup setup;
        setup.stage = stage;
        setup.maxUpdates = 3000;
        setup.keepGoing = true;
        BattleOutcome out = runBattle(setup);
        const auto total = totals.find(stageRow(stage).file);
        if (total != totals.end()) {
            ++known;
            EXPECT_EQ(out.enemiesTotal, total->second) << stageRow(stage).file;
        }
        EXPECT_EQ(out.updates, 3000);
        EXPECT_EQ(out.frames, 3000);
        EXPECT_TRUE(out.alliesSummoned.empty());
    }
    EXPECT_EQ(known, totals.size()) << "every first-chapter stage is in the table";
}

TEST_F(SimBattle, ABattleWithNoPlayerIsLostAndEndsThere) {
    BattleRunSetup setup;
    setup.speed = 2;
    BattleOutcome out = runBattle(setup);
    EXPECT_EQ(out.result, "lost");
    // Speed 2 runs two updates per frame, so 100 frames make 200 updates.
    EXPECT_EQ(out.updates, 2 * out.frames);
    // Stopping short of the cap shows that the loss ended the run.
    EXPECT_LT(out.updates, setup.maxUpdates);
}

// The same seed replays the same battle, update for update. The stored digest
// changes only when the simulation itself changes: update it on purpose.
TEST_F(SimBattle, ASeedFixesTheWholeBattle) {
    auto play = [](unsigned seed) {
        BattleRunSetup setup;
        setup.stage = 4;
        setup.difficulty = 1;
        setup.levels = {30, 30, 30, 30, 30, 30};
        setup.seed = seed;
        StageScene scene(setup.battleSetup());
        Battle& s = scene.battle;
        // both sides fight: the first chapter's allies, as the stored digest was played
        for (int i = 0; i < FIRST_CHAPTER_ALLY_COUNT; ++i) s.spawn(100, 500, ALLIES[i].type, 0);
        s.allies[0].invincibleFrames = 1 << 20;
        Digest digest;
        for (int frame = 0; frame < 2400; ++frame) {
            scene.play({});
            for (const Character& c : s.allies) digest.add(c);
            for (const Character& c : s.enemies) digest.add(c);
            for (const Bullet& b : s.allyBullets) digest.add(b);
            for (const Bullet& b : s.enemyBullets) digest.add(b);
        }
        EXPECT_GT(s.tally.bulletsFired, 1000);
        return digest.value;
    };
    const std::uint64_t first = play(11);
    EXPECT_EQ(first, play(11));
    EXPECT_NE(first, play(12));
    // QUENMIRE_WRITE_DIGESTS=1 writes the file anew, as for the greedy battles' digests.
    if (std::getenv("QUENMIRE_WRITE_DIGESTS")) {
        std::ofstream(SEED_DIGEST_FILE)
            << "# The digest of SimBattle.ASeedFixesTheWholeBattle: stage 4, difficulty 1, every\n"
               "# ally at level 30, seed 11, 2400 frames. Change it only on purpose, with the\n"
               "# reason in the commit (see tests/regression_digest_test.cpp for the greedy battles).\n"
            << first << '\n';
        std::printf("wrote %s\n", SEED_DIGEST_FILE.c_str());
        return;
    }
    EXPECT_EQ(first, storedDigest());
}

// A level bought never loses a battle: once reach grows past twice the room in
// front of the base, backing away must stop at the base, or the base becomes
// the enemies' front and the ally's shots leave the field from behind it.
TEST_F(SimBattle, MoreLevelsForTaviNeverWinLessOften) {
    constexpr int SEEDS = 12;
    auto wins = [](int taviLevel) {
        int won = 0;
        for (unsigned seed = 1; seed <= SEEDS; ++seed) {
            BattleRunSetup setup;
            setup.stage = 5;
            setup.difficulty = 0;
            setup.seed = seed;
            setup.levels.fill(10);
            setup.levels[0] = taviLevel;  // tavi leads the ally table
            PanelGreedyPlayer player;
            won += runBattle(setup, &player).result == "won";
        }
        return won;
    };
    ASSERT_EQ(ALLIES[0].type, unit::TAVI);
    const int atEighteen = wins(18);
    for (int level = 19; level <= 25; ++level) EXPECT_GE(wins(level), atEighteen) << "tavi at level " << level;
}
