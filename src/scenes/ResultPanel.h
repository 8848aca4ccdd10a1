#pragma once
#include <memory>
#include <string>

#include "assets/Layer.h"
#include "scenes/BattleReport.h"
#include "scenes/ResultLayout.h"

// Over the clear and game-over pages: "watch the replay", a statistics
// button that opens and closes the battle's statistics on a sheet of paper
// (time, each ally's summons and damage, enemies defeated, magic earned and
// spent, the hut's lowest health, a chart of magic and the hut's health), and
// the personal records a win beat.
class ResultPanel {
public:
    // At the spots of the page it stands over.
    void show(const BattleReport& report, const ResultSpots& spots);
    void clear();
    // One frame over the result page: the clicks, then the drawing. True when
    // "watch the replay" was clicked.
    bool frame();
    bool statsOpen() const { return open; }
    // Esc or the pad's Back while the statistics are open closes them alone:
    // the result page under them does not see it. True when it did.
    bool closeOnBack();
    const Layer& getLayer() const { return layer; }

private:
    void draw() const;
    void drawStats() const;
    void drawChart(int x, int y, int w, int h) const;
    void drawRecords() const;

    std::unique_ptr<BattleReport> report;
    Layer layer;
    Layer paper;
    bool open = false;
};

// "m:ss" for a count of battle updates (60 a second).
std::string battleTime(int updates);
