#pragma once

// The scenes Game keeps on its stack. The menu is always at the bottom; a
// battle is pushed over it, replaced by its result scene, and that is popped
// to come back to the menu.
// The replays page is pushed over the menu, a playback over the page or a
// result scene, and each is popped to uncover what it covered. The options page
// is pushed over the menu or a paused battle and popped the same way, the
// achievements page over the menu.
// A chapter's ending is pushed over the menu too.
enum class SceneId { Menu, Battle, Clear, GameOver, Replays, Playback, Options, Achievements, Ending };

// A change of the stack asked for during a frame and applied between frames,
// so the scene that asked finishes its frame first.
struct SceneChange {
    enum class Kind { Push, Replace, Pop };
    Kind kind = Kind::Push;
    SceneId id = SceneId::Menu;  // the scene brought on top (unused by Pop)
    int stage = 0;               // for a battle, its stage
    bool toStageSelect = false;  // a pop to the menu opens it on the stage select
};
