#pragma once
#include "base/SceneRequest.h"

class Layer;

struct ResultSpots;

// The result scenes' ways on beside BACK (which goes to the title page): the
// stage after (the victory page's, when there is one, and first, so the pad's
// focus starts on it), the same stage again, and the stage select.
void addWaysOn(Layer& layer, const ResultSpots& spots, bool nextStage);
// The way on a clicked button asks for, with its click sound, or None.
SceneRequest wayOnOf(int clicked);
