#pragma once
#include "assets/Layer.h"
#include "scenes/ResultScene.h"

class SaveData;

// The result after a lost battle: a little consolation candy as the result is
// set, a gentle jingle on the first frame, its line from frame 11 and the back button from
// frame 31.
class GameOverScene : public ResultScene {
public:
    explicit GameOverScene(SaveData& save);
    void frame() override;
    bool isDone() const override { return done; }
    // Makes the next entry start afresh; the picture stays.
    void rearm() override;
    // Before a result is set: the endless record at its difficulty after it (0
    // for none to show: a stage, or the daily battle's endless day), and whether
    // it set that record.
    void showEndlessRecord(int bestWave, bool newRecord) {
        endlessBest = bestWave;
        endlessRecord = newRecord;
    }

    // Read access for tests.
    int getResultFrame() const { return resultFrame; }
    int getRewardCandy() const { return rewardCandy; }
    const Layer& getLayer() const { return layer; }

private:
    SaveData& save;
    void payReward() override;
    void draw() const;
    void drawEndlessLines() const;

    Layer layer;
    int resultFrame = 0;
    int rewardCandy = 0;
    bool done = false;
    int endlessBest = 0;
    bool endlessRecord = false;
};
