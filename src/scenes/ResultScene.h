#pragma once
#include "assets/StageTable.h"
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
    // A battle outside the campaign (the daily battle) clears no stage of the
    // player's and leads on to none.
    void setResult(const BattleResult& battle, RandomGenerator& generator, bool campaignBattle = true) {
        result = battle;
        random = &generator;
        ofCampaign = campaignBattle;
        payReward();
    }

protected:
    virtual void payReward() = 0;
    // The stage after this one, when the battle was one of the campaign's stages and not its last.
    bool nextStageOffered() const { return ofCampaign && result.stage >= 1 && result.stage < STAGE_COUNT; }

    BattleResult result;
    bool ofCampaign = true;
    RandomGenerator ownRandom;  // until a result is set
    RandomGenerator* random = &ownRandom;
    SceneRequest request = SceneRequest::None;
};
