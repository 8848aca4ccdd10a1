#pragma once
#include <array>

#include "assets/AllyTable.h"

#include "assets/Layer.h"
#include "scenes/ResultScene.h"

class SaveData;

// The result after a won battle: as the result is set it marks the stage cleared,
// rolls a level-up for every recruited ally and pays candy; it then shows the
// candy line and the level lines one after another, and from its 202nd frame
// offers the back button. A click anywhere before that speeds it up. A jingle
// opens it and each level line ticks as it appears.
class ClearScene : public ResultScene {
public:
    explicit ClearScene(SaveData& save);
    void frame() override;
    bool isDone() const override { return done; }
    // Makes the next entry start afresh.
    void rearm() override;

    // The stars the win earned for the first time (replay/StageStars.h), paid
    // into the save as their candy and shown under the candy line.
    void payStars(unsigned fresh);

    // Read access for tests.
    int getResultFrame() const { return resultFrame; }
    int getStarCandy() const { return starCandy; }
    int getRewardCandy() const { return rewardCandy; }
    int getOldLevel(int type) const { return oldLevel[type]; }
    bool hasLeveledUp(int type) const { return leveledUp[type]; }
    const Layer& getLayer() const { return layer; }

private:
    SaveData& save;
    void build();
    void payReward() override;
    void handleClick(int clicked);
    void tickNewLevelLines(int before) const;
    void offerBackButton();
    void draw() const;
    void drawLevelLines() const;

    Layer layer;
    int resultFrame = 0;
    std::array<int, 100> oldLevel{};    // by ally type id, before the roll
    std::array<bool, 100> leveledUp{};  // by ally type id
    int rewardCandy = 0;
    unsigned newStars = 0;
    int starCandy = 0;
    bool done = false;
    static_assert(alliesFitTypeTable(std::tuple_size_v<decltype(oldLevel)>));
};
