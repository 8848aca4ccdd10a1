// Whole battles played by the greedy panel player on fixed seeds, every stage
// at two difficulties, each reduced to a digest of its outcome and its final
// state and compared with the digests stored in tests/data. Any change to the
// battle's rules, numbers or random draws shows here. Along the way the state
// is digested every CHECKPOINT_UPDATES updates too, so a failure names the
// stretch of updates where the battle first went another way.
//
// Changing a stored digest is a deliberate act: after a rule change that is
// meant to change battles, regenerate the file from the run folder with
//   QUENMIRE_WRITE_DIGESTS=1 <build>/tests/quenmire_tests --gtest_filter='RegressionDigest.*'
// and commit it with the reason in the message.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BattleRun.h"
#include "PanelGreedyPlayer.h"
#include "assets/StageTable.h"
#include "battlescreen/StageScene.h"
#include "replay/StateDigest.h"
#include "support/Headless.h"

namespace {
const std::string DIGEST_FILE = std::string(QUENMIRE_SOURCE_DIR) + "/tests/data/regression_digests.txt";
constexpr long CHECKPOINT_UPDATES = 500;

// The battle's state digest, with the run's outcome on top.
struct Digest : Fnv1a {
    using Fnv1a::add;
    void add(const Battle& s) { addBattleState(*this, s); }
    void add(const BattleOutcome& o) {
        add(o.result);
        for (long v : {o.updates, o.frames, static_cast<long>(o.enemiesTotal), static_cast<long>(o.skillsFired),
                       static_cast<long>(o.peakUnits), static_cast<long>(o.peakBullets), o.bulletsFired})
            add(v);
        for (const auto& [type, count] : o.alliesSummoned) add(static_cast<long>(type * 1000 + count));
    }
};

struct Case {
    std::string name;
    BattleRunSetup setup;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        for (unsigned seed : {1u, 2u}) {
            Case easy{"stage" + std::to_string(stage) + "-easy-seed" + std::to_string(seed), {}};
            easy.setup.stage = stage;
            easy.setup.seed = seed;
            out.push_back(easy);
            // Second versions of every skill, at double speed.
            Case hard{"stage" + std::to_string(stage) + "-hard-level12-x2-seed" + std::to_string(seed), {}};
            hard.setup.stage = stage;
            hard.setup.seed = seed;
            hard.setup.difficulty = 2;
            // the first chapter's allies, as the stored digests were played
            for (int i = 0; i < FIRST_CHAPTER_ALLY_COUNT; ++i) hard.setup.levels[i] = 12;
            hard.setup.speed = 2;
            out.push_back(hard);
        }
    }
    return out;
}

struct Checkpoint {
    long update;  // the first frame end at or past a multiple of CHECKPOINT_UPDATES
    std::uint64_t digest;
};

struct Played {
    std::vector<Checkpoint> checkpoints;
    std::uint64_t final = 0;  // outcome and final state
    long pausedFrames = 0;
};

// Plays the battle with the player at the mouse and keys. A paused frame is a
// drawn frame but no part of the battle, so it is left out of the frame count.
Played playWith(BattlePlayer& player, BattleRunSetup setup) {
    setup.speed = 1;
    Played played;
    Digest finalState;
    long nextCheckpoint = CHECKPOINT_UPDATES;
    BattleOutcome outcome = runBattle(setup, &player, [&](const StageScene& scene, long) {
        const Battle& s = scene.battle;
        if (s.paused) ++played.pausedFrames;
        finalState = Digest{};
        finalState.add(s);
        const long update = s.state.frameCount;
        if (update < nextCheckpoint) return;
        played.checkpoints.push_back({update, finalState.value});
        while (nextCheckpoint <= update) nextCheckpoint += CHECKPOINT_UPDATES;
    });
    outcome.frames -= played.pausedFrames;
    Digest all = finalState;
    all.add(outcome);
    played.final = all.value;
    return played;
}

// Plays the battle as quenmire-sim --player greedy does: double speed is
// reached by the player's click on x2.
Played playAndDigest(const BattleRunSetup& setup) {
    PanelGreedyPlayer player(setup.speed == 2);
    return playWith(player, setup);
}

// The greedy player with pauses: every so often it pauses for a few frames and
// resumes, then plays on. A paused battle takes no command, so the greedy player
// is not asked while paused; it never pauses on the frame after a release, so
// the clicks it makes are the clicks of the unpaused battle.
class PausingPlayer : public BattlePlayer {
public:
    explicit PausingPlayer(bool wantsDoubleSpeed) : greedy(wantsDoubleSpeed) {}
    BattleCommands commands(const StageScene& stage) override {
        ++frame;
        if (pauseLeft > 0) {
            if (--pauseLeft > 0) return {};
            BattleCommands resume = greedy.commands(stage);
            resume.togglePause = true;
            return resume;
        }
        if (frame % 89 == 0 && !greedy.resting()) {
            pauseLeft = 2 + static_cast<int>(frame % 5);
            BattleCommands pause;
            pause.togglePause = true;
            return pause;
        }
        return greedy.commands(stage);
    }

private:
    PanelGreedyPlayer greedy;
    long frame = 0;
    int pauseLeft = 0;
};

std::map<std::string, std::string> storedDigests() {
    std::map<std::string, std::string> stored;
    std::ifstream in(DIGEST_FILE);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, digest;
        fields >> name >> digest;
        stored[name] = digest;
    }
    return stored;
}

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// A checkpoint's line is the case's name, '@' and the update.
std::string checkpointName(const std::string& name, long update) { return name + '@' + std::to_string(update); }

// The first checkpoint whose digest differs from the stored one, or its
// absence, with the last one that still matched.
void expectCheckpoints(const Case& c, const Played& played, const std::map<std::string, std::string>& stored) {
    long lastMatch = 0;
    for (const Checkpoint& point : played.checkpoints) {
        const std::string name = checkpointName(c.name, point.update);
        auto it = stored.find(name);
        const std::string digest = hex(point.digest);
        if (it != stored.end() && it->second == digest) {
            lastMatch = point.update;
            continue;
        }
        ADD_FAILURE() << c.name << " first differs between update " << lastMatch << " and update " << point.update
                      << (it == stored.end() ? " (no stored checkpoint there)" : "") << "; the line would now read:\n"
                      << name << ' ' << digest;
        return;
    }
}
}  // namespace

TEST(RegressionDigest, GreedyBattlesMatchTheStoredDigests) {
    resetGameState();
    headless().setRecording(false);
    const bool write = std::getenv("QUENMIRE_WRITE_DIGESTS") != nullptr;
    const std::map<std::string, std::string> stored = storedDigests();
    std::ostringstream file;
    file << "# Greedy battles: name and digest of outcome and final state, then name@update and digest\n"
         << "# of the state at every checkpoint on the way.\n"
         << "# Regenerate only on purpose; see tests/regression_digest_test.cpp.\n";
    for (const Case& c : cases()) {
        const Played played = playAndDigest(c.setup);
        const std::string digest = hex(played.final);
        file << c.name << ' ' << digest << '\n';
        for (const Checkpoint& point : played.checkpoints)
            file << checkpointName(c.name, point.update) << ' ' << hex(point.digest) << '\n';
        if (write) continue;
        expectCheckpoints(c, played, stored);
        auto it = stored.find(c.name);
        ASSERT_NE(it, stored.end()) << c.name << " has no stored digest in " << DIGEST_FILE;
        EXPECT_EQ(it->second, digest) << c.name << " changed; the line would now read:\n" << c.name << ' ' << digest;
    }
    if (write) {
        std::ofstream(DIGEST_FILE) << file.str();
        std::printf("wrote %s\n", DIGEST_FILE.c_str());
    }
    resetGameState();
}

// A battle paused and resumed is the same battle, update for update.
TEST(RegressionDigest, PausedBattlesMatchTheStoredDigests) {
    resetGameState();
    headless().setRecording(false);
    const std::map<std::string, std::string> stored = storedDigests();
    for (const Case& c : cases()) {
        PausingPlayer player(c.setup.speed == 2);
        const Played played = playWith(player, c.setup);
        EXPECT_GT(played.pausedFrames, 0) << c.name << " was never paused";
        expectCheckpoints(c, played, stored);
        auto it = stored.find(c.name);
        ASSERT_NE(it, stored.end()) << c.name;
        EXPECT_EQ(it->second, hex(played.final))
            << c.name << " changed when paused " << played.pausedFrames << " frames";
    }
    resetGameState();
}
