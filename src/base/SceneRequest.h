#pragma once

// What a scene asks of the game beyond being done: a way on from a pause or a
// result. Game reads it after the scene's frame and changes its stack.
enum class SceneRequest {
    None,
    Retry,        // the same stage again, from a new setup
    StageSelect,  // back to the menu, on the stage select
    Options,      // the options page over this scene
    NextStage,    // the stage after the one just won
};
