#pragma once
#include "assets/Layer.h"
#include "base/Scene.h"
#include "scenes/Achievements.h"

// The achievements page: every achievement of the table in its order, a page
// of cells at a time (scenes/AchievementGrid.h), each with its badge, its name
// and the day it was won, or its silhouette and what to do; page turners once
// there is more than one page, and the way back.
class AchievementsScene : public Scene {
public:
    // Shows the book as it stands, from its first page.
    void open(const AchievementBook& book);
    void frame() override;
    bool isDone() const override { return done; }
    void rearm() override { done = false; }

    int getPage() const { return page; }
    const Layer& getLayer() const { return layer; }

private:
    void buildPage();
    void draw() const;

    const AchievementBook* book = nullptr;
    Layer layer;
    int page = 0;
    bool done = false;
};
