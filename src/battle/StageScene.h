#pragma once

// One battle on one of the five stages.
class StageScene {
public:
    explicit StageScene(int stage);
    void stageFrame();
    void restart();

private:
    int stage;
};
