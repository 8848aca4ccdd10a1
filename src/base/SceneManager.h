#pragma once
#include "base/Singleton.h"

// Scene ids: 0 menu, 1 a battle (its stage is the battle's own), 2 clear, 3 game over.
using SceneId = int;
constexpr SceneId SCENE_MENU = 0;
constexpr SceneId SCENE_BATTLE = 1;
constexpr SceneId SCENE_CLEAR = 2;
constexpr SceneId SCENE_GAME_OVER = 3;

// Which scene runs this frame.
// A scene asks for a change by writing a new id; Game acts on it next frame.
class SceneManager : public Singleton<SceneManager> {
    friend class Singleton<SceneManager>;

public:
    int getScene() const { return currentScene; }
    void setScene(int id) { currentScene = id; }

private:
    SceneManager() = default;
    int currentScene = 0;
};
