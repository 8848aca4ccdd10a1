#pragma once
#include "base/SceneRequest.h"

class Layer;

// The result scenes' ways on beside BACK (which goes to the title page):
// the same stage again, and the stage select. Left of BACK, on its row.
inline constexpr int RESULT_RETRY_X = 460, RESULT_STAGES_X = 680;

// Adds the retry and stage-select buttons at this height.
void addWaysOn(Layer& layer, int y);
// The way on a clicked button asks for, with its click sound, or None.
SceneRequest wayOnOf(int clicked);
