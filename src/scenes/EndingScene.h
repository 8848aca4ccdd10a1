#pragma once
#include "base/Scene.h"

// A chapter's ending: its last battlefield drifting by under the close of its
// story, then the credits rolling up (scenes/ChapterEndings.h). Enter, A or a
// click skips to the end of the roll, and once it is over leaves; Esc or B
// leaves at any time. Pushed over the menu after the chapter's last stage is
// first won, and again from its button on the stage select.
class EndingScene : public Scene {
public:
    void open(int chapter);
    void frame() override;
    bool isDone() const override { return done; }
    void rearm() override { done = false; }

    int chapter() const { return shown; }
    int framesShown() const { return frames; }
    // The frame the roll has passed by and the thanks stand alone.
    static int rollFrames();

private:
    void draw() const;

    int shown = 1;
    int frames = 0;
    bool done = false;
};
