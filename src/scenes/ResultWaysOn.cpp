/*
 * Adds the retry and stage-select buttons to a result page and maps a click on either to its scene
 * request; other ids give None without a sound.
 */
#include "scenes/ResultWaysOn.h"

#include "assets/ButtonIds.h"
#include "assets/Layer.h"
#include "base/SoundPlayer.h"

void addWaysOn(Layer& layer, int y) {
    layer.addButton(RESULT_RETRY_X, y, btn::RETRY);
    layer.addButton(RESULT_STAGES_X, y, btn::STAGE_SELECT);
}

SceneRequest wayOnOf(int clicked) {
    if (clicked != btn::RETRY && clicked != btn::STAGE_SELECT) return SceneRequest::None;
    SoundPlayer::getInstance().play(SoundId::UiClick);
    return clicked == btn::RETRY ? SceneRequest::Retry : SceneRequest::StageSelect;
}
