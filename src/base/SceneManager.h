#pragma once
#include "base/Singleton.h"

// Scene ids: 0 menu, 1 to 5 the stages, 6 clear, 7 game over.
using SceneId = int;
constexpr SceneId SCENE_MENU = 0;
constexpr SceneId SCENE_CLEAR = 6;
constexpr SceneId SCENE_GAME_OVER = 7;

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
