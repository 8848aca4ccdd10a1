/*
 * Puts the result pages' buttons on a layer and turns a click on one into the scene change it asks
 * for.
 */
#include "scenes/ResultWaysOn.h"

#include "assets/ButtonIds.h"
#include "assets/Layer.h"
#include "base/SoundPlayer.h"
#include "scenes/ResultLayout.h"

void addWaysOn(Layer& layer, const ResultSpots& spots, bool nextStage) {
    if (nextStage) layer.addButton(spots.next.x, spots.next.y, btn::NEXT_STAGE);
    layer.addButton(spots.retry.x, spots.retry.y, btn::RETRY);
    layer.addButton(spots.stages.x, spots.stages.y, btn::STAGE_SELECT);
    layer.addButton(spots.back.x, spots.back.y, btn::BACK);
}

SceneRequest wayOnOf(int clicked) {
    // BACK and ids that are none of these three stay None and play no click here, so the caller
    // must handle them itself.
    SceneRequest way = SceneRequest::None;
    if (clicked == btn::RETRY) way = SceneRequest::Retry;
    if (clicked == btn::STAGE_SELECT) way = SceneRequest::StageSelect;
    if (clicked == btn::NEXT_STAGE) way = SceneRequest::NextStage;
    if (way != SceneRequest::None) SoundPlayer::getInstance().play(SoundId::UiClick);
    return way;
}
