#pragma once
#include "assets/Layer.h"
#include "base/SceneRequest.h"

// The menu over a paused battle: resume, retry, options (once the game offers
// an options page) and back to the stage select, each with a button and a
// key. Retry and the stage select ask "are you sure?" first while the battle
// has progress to lose. It only reads the mouse and keys and draws: the
// battle stays paused under it and the scene passes its answer on.
class PauseMenu {
public:
    // What one frame on the menu decided.
    struct Answer {
        bool resume = false;                        // the resume button
        SceneRequest request = SceneRequest::None;  // a way on, confirmed where asked
    };

    PauseMenu() { reset(); }
    // The menu's first page, no question asked.
    void reset();
    // Whether the menu shows its options button; the keys and click follow.
    void offerOptions(bool offered);
    // This frame's click and keys: R retries, Q goes to the stage select,
    // Y answers yes; progressAtStake makes retry and the stage select ask first.
    Answer read(bool progressAtStake);
    // A pause key or the pause button while asking: "no".
    void cancelQuestion();
    // The dimmed frame, the title and the buttons with their keys, or the question.
    void draw() const;

    // The way on awaiting a yes, or None.
    SceneRequest question() const { return asked; }
    bool optionsOffered() const { return options; }
    const Layer& getLayer() const { return layer; }

private:
    void ask(SceneRequest request);
    SceneRequest choose(SceneRequest request, bool progressAtStake);

    Layer layer;
    SceneRequest asked = SceneRequest::None;
    bool options = false;
};
