#pragma once

// The fade to white between the menu and the battle the player chose: drawn
// over the menu, which runs on below it, for 61 frames, the last fully white;
// the battle takes the screen after the last. Choosing another stage while it
// runs changes the stage, not the fade.
class LaunchFade {
public:
    static constexpr int FRAMES = 60;  // the strength's steps; FRAMES + 1 frames are drawn

    // Starts the fade into stage, or, while one runs, points it at stage.
    void choose(int stage);
    bool running() const { return isRunning; }
    // Draws this frame's white and counts it.
    void draw();
    // The last white frame has been drawn.
    bool over() const { return frameCount > FRAMES; }
    // Ends the fade; what it was is kept for reading.
    void stop() { isRunning = false; }

    int stage() const { return chosen; }
    int frames() const { return frameCount; }

private:
    bool isRunning = false;
    int chosen = 0;
    int frameCount = 0;
};
