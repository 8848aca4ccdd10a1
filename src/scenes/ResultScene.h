#pragma once
#include "base/RandomGenerator.h"
#include "base/Scene.h"
#include "battle/BattleResult.h"

// What the clear and game-over scenes share: the battle they report on, the
// game's generator their rewards draw from, and the way on asked beside BACK.
class ResultScene : public Scene {
public:
    // Retry or the stage select, clicked beside BACK in the last frame.
    SceneRequest takeRequest() override {
        const SceneRequest taken = request;
        request = SceneRequest::None;
        return taken;
    }
    // The reward is paid here, when the battle is decided, so that it reaches the
    // save before the page's first frame draws it (a quit in between keeps it).
    void setResult(const BattleResult& battle, RandomGenerator& generator) {
        result = battle;
        random = &generator;
        payReward();
    }

protected:
    virtual void payReward() = 0;

    BattleResult result;
    RandomGenerator ownRandom;  // until a result is set
    RandomGenerator* random = &ownRandom;
    SceneRequest request = SceneRequest::None;
};
