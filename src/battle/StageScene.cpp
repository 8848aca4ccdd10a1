#include "battle/StageScene.h"

#include "app/SceneManager.h"

StageScene::StageScene(int stage) : stage(stage) { SceneManager::getInstance().setStage(stage); }
void StageScene::stageFrame() {}
void StageScene::restart() { SceneManager::getInstance().setStage(stage); }
