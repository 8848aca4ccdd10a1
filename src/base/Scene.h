#pragma once

// What Game needs of a scene it owns: one frame, whether it has finished, and a
// way to make its next entry start afresh. A scene never deletes itself; it
// asks for a change through SceneManager, which Game acts on next frame.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void frame() = 0;
    virtual bool isDone() const = 0;
    virtual void rearm() = 0;
};
