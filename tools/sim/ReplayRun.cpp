#include "ReplayRun.h"

#include "battlescreen/StageScene.h"
#include "replay/ReplayRecorder.h"

namespace {
// Passes the player's commands on and keeps the last, for the recorder.
class CommandTap : public BattlePlayer {
public:
    explicit CommandTap(BattlePlayer* player) : player(player) {}
    BattleCommands commands(const StageScene& stage) override {
        last = player ? player->commands(stage) : BattleCommands{};
        return last;
    }
    BattleCommands last;

private:
    BattlePlayer* player;
};
}  // namespace

RecordedBattle recordBattle(const BattleRunSetup& setup, BattlePlayer* player, const FrameObserver& observer) {
    CommandTap tap(player);
    ReplayRecorder recorder(setup.battleSetup());
    RecordedBattle out;
    // runBattle ends after the frame that ends the battle or reaches the
    // update limit: that frame closes the replay.
    out.outcome = runBattle(setup, &tap, [&](const StageScene& stage, long frame) {
        const Battle& battle = stage.battle;
        recorder.afterFrame(static_cast<int>(frame), tap.last, battle);
        if ((battle.isOver() && !setup.keepGoing) || battle.state.frameCount >= setup.maxUpdates)
            out.replay = recorder.finish(battle);
        if (observer) observer(stage, frame);
    });
    // No frame played (an update limit of 0): the replay of the battle as set up.
    if (out.outcome.frames == 0) out.replay = recorder.finish(Battle(setup.battleSetup()));
    return out;
}
