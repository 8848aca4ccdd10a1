#pragma once
#include <optional>

#include "base/SceneRequest.h"

// A point on the 1024x768 screen where something above the scenes stands.
struct ScreenSpot {
    int x, y;
};

// What Game needs of a scene it owns: one frame, whether it has finished, and a
// way to make its next entry start afresh. A scene never deletes itself nor
// switches to another: Game reads what it reports after its frame and asks its
// stack of scenes for the change, which is applied between frames.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void frame() = 0;
    virtual bool isDone() const = 0;
    virtual void rearm() = 0;
    // Where the speaker (mute) button stands on the screen as it is now (its
    // top-left corner); none where the screen has no speaker.
    virtual std::optional<ScreenSpot> speakerSpot() const { return std::nullopt; }
    // The way on the scene asked for in its last frame, or None; taking it clears it.
    virtual SceneRequest takeRequest() { return SceneRequest::None; }
};
