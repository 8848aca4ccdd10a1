#pragma once
#include "assets/Layer.h"
#include "base/RandomGenerator.h"
#include "base/Scene.h"
#include "battle/BattleResult.h"

class SaveData;

// The result after a lost battle: a little consolation candy and a gentle
// jingle on the first frame, its line from frame 11 and the back button from
// frame 31.
class GameOverScene : public Scene {
public:
    explicit GameOverScene(SaveData& save);
    void frame() override;
    bool isDone() const override { return done; }
    // Makes the next entry start afresh; the picture stays.
    void rearm() override;
    // Retry or the stage select, clicked beside BACK in the last frame.
    SceneRequest takeRequest() override {
        const SceneRequest taken = request;
        request = SceneRequest::None;
        return taken;
    }
    // The battle this scene reports on, and the game's generator its rewards draw from.
    void setResult(const BattleResult& battle, RandomGenerator& generator) {
        result = battle;
        random = &generator;
    }

    // Read access for tests.
    int getResultFrame() const { return resultFrame; }
    int getRewardCandy() const { return rewardCandy; }
    const Layer& getLayer() const { return layer; }

private:
    SaveData& save;
    BattleResult result;
    RandomGenerator ownRandom;  // until a result is set
    RandomGenerator* random = &ownRandom;
    void payConsolation();
    void draw() const;

    Layer layer;
    int resultFrame = 0;
    int rewardCandy = 0;
    bool done = false;
    SceneRequest request = SceneRequest::None;
};
