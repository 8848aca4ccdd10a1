#pragma once
// Helpers of the panel, skill and HUD tests: ally levels, and clicks made
// the way a player makes them, through the input state and the command step.
#include <gtest/gtest.h>

#include <vector>

#include "base/Input.h"
#include "battlescreen/StageScene.h"
#include "save/SaveData.h"
#include "support/Headless.h"

// Raises an ally type's level in the record to level.
inline void setLevel(SaveData& save, int type, int level) {
    while (save.get(type) < level) save.levelUp(type);
}

inline const Button* panelButton(const StageScene& s, int id) {
    for (const Button& b : s.panelLayer.getButtons())
        if (b.id == id) return &b;
    return nullptr;
}

// The command step of one frame, as the battle's first update pass runs it.
inline void commandStep(StageScene& s) { s.battle.applyCommands(s.readCommands()); }

// Press over the button on one frame, release there on the next; the command
// step runs on both frames.
inline void clickPanel(StageScene& s, int id) {
    const Button* b = panelButton(s, id);
    ASSERT_NE(b, nullptr) << "no button " << id;
    const int x = static_cast<int>(b->x + b->width / 2), y = static_cast<int>(b->y + b->height / 2);
    frameInput(x, y, true);
    commandStep(s);
    frameInput(x, y, false);
    commandStep(s);
    frameInput(x, y, false);  // back to "up" for the next click
}

// One drawn frame as Game runs it: the keys pressed, the input sampled, then
// the stage's frame.
inline void sceneFrame(StageScene& s, const std::vector<Key>& keys = {}, int x = 0, int y = 0, bool leftDown = false) {
    for (Key key : keys) headless().pushKey(key);
    frameInput(x, y, leftDown);
    s.frame();
}
