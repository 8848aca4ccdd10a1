// quenmire-moments: writes screenshots of chosen battle moments, for looking at
// the battle screen as a player sees it. The greedy panel player plays; on top
// of it the command line may press skills at given frames (cooldown cleared and
// magic topped up first: these pictures are for the eye, not a fair battle).
//
//   quenmire-moments --stage 5 --levels 10,10,10,10,10,10 --out DIR/name
//       [--seed N] [--frames N] [--skill FRAME:SLOT]... [--shot FRAME]...
//       [--most-effects] [--top-flyer] [--idle]
//
// --most-effects writes name-effects.png at the frame with the most effects on
// the field while no cut-in shows; --idle leaves the panel alone but for the
// pressed skills; --top-flyer writes name-flyer.png at the first frame an enemy
// stands with its top edge in the top bar.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "BattleRun.h"
#include "PanelGreedyPlayer.h"
#include "SimScreen.h"
#include "assets/TextureHandler.h"
#include "battle/PanelPrice.h"
#include "battlescreen/StageScene.h"

namespace {
struct Options {
    BattleRunSetup run;
    std::string out = "moment";
    long frames = 3000;
    std::map<long, int> skills;  // frame to slot
    std::set<long> shots;
    bool mostEffects = false;
    bool topFlyer = false;
    bool idle = false;  // no greedy player: only the pressed skills
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--most-effects") {
            o.mostEffects = true;
            continue;
        }
        if (name == "--top-flyer") {
            o.topFlyer = true;
            continue;
        }
        if (name == "--idle") {
            o.idle = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (name == "--stage")
            o.run.stage = std::atoi(value.c_str());
        else if (name == "--seed")
            o.run.seed = static_cast<unsigned>(std::atol(value.c_str()));
        else if (name == "--frames")
            o.frames = std::atol(value.c_str());
        else if (name == "--out")
            o.out = value;
        else if (name == "--shot")
            o.shots.insert(std::atol(value.c_str()));
        else if (name == "--skill") {
            const auto colon = value.find(':');
            if (colon == std::string::npos) return false;
            o.skills[std::atol(value.substr(0, colon).c_str())] = std::atoi(value.substr(colon + 1).c_str());
        } else if (name == "--levels") {
            int k = 0;
            for (std::size_t at = 0; k < ALLY_COUNT && at <= value.size(); ++k) {
                const auto comma = value.find(',', at);
                o.run.levels[k] = std::atoi(value.substr(at, comma - at).c_str());
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
        } else
            return false;
    }
    return true;
}

bool enemyInTopBar(const Battle& battle) {
    for (const Character& e : battle.enemies)
        if (e.y - e.height / 2 < 60 && e.x - battle.cameraX > 0 && e.x - battle.cameraX < 1024) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "quenmire-moments: bad arguments (see the head of Moments.cpp)\n");
        return 2;
    }
    static HeadlessPlatform backend;
    backend.setRecording(false);
    setPlatform(&backend);
    static OffscreenScreen screen(backend);
    if (!screen.open()) return 1;
    setPlatform(&screen);
    TextureHandler::getInstance().loadAll();

    StageScene stage(o.run.battleSetup());
    PanelGreedyPlayer greedy;
    std::size_t most = 0;
    bool flyerShot = false;
    for (long frame = 1; frame <= o.frames && !stage.battle.isOver(); ++frame) {
        BattleCommands commands = o.idle ? BattleCommands{} : greedy.commands(stage);
        if (auto it = o.skills.find(frame); it != o.skills.end()) {
            commands = BattleCommands{};
            commands.skill = it->second;
            stage.battle.state.magic = std::max(stage.battle.state.magic, SKILL_MAGIC_NEEDED + 1);
            stage.battle.state.skillCooldown[ALLIES[it->second].type] = 0;
        }
        stage.play(commands);
        const std::string base = o.out + "-";
        if (o.shots.count(frame)) screen.saveScreenshot(base + "frame" + std::to_string(frame) + ".png");
        // the pile as the player sees it: not under a cut-in card
        if (o.mostEffects && !stage.cutIns.showing() && stage.battle.effects.size() > most) {
            most = stage.battle.effects.size();
            screen.saveScreenshot(base + "effects.png");
            std::printf("most effects: %zu at frame %ld\n", most, frame);
        }
        if (o.topFlyer && !flyerShot && enemyInTopBar(stage.battle)) {
            flyerShot = screen.saveScreenshot(base + "flyer.png");
            std::printf("flyer at frame %ld\n", frame);
        }
        screen.nextFrame();
    }
    return 0;
}
