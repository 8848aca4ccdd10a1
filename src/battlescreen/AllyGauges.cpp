/*
 * Draws a small gauge over each living ally below full health. The rectangles in placed record
 * every gauge drawn so far, so list order decides who keeps its natural spot and who is lifted.
 */
#include "battlescreen/AllyGauges.h"

#include "battlescreen/UnitDrawing.h"

namespace {
constexpr int GAUGE_HEIGHT = 10, GAP = 2;

struct Place {
    int left, top, right, bottom;
    bool overlaps(const Place& o) const {
        // With GAP at 2, boxes exactly two pixels apart count as clear.
        return left < o.right + GAP && o.left < right + GAP && top < o.bottom + GAP && o.top < bottom + GAP;
    }
};
}  // namespace

void drawAllyGauges(const std::vector<Character>& allies, double cameraX, const std::vector<int>& nudges) {
    std::vector<Place> placed;
    for (std::size_t i = 0; i < allies.size(); ++i) {
        const Character& ally = allies[i];
        if (ally.isDead() || ally.hp >= ally.maxHp) continue;
        const int left = gaugeLeft(ally, cameraX - nudges[i]), top = gaugeTop(ally);
        Place at{left, top, left + gaugeWidth(ally), top + GAUGE_HEIGHT};
        // A lift of 12 equals gauge height 10 plus the gap, so one step clears a gauge at the same
        // height. After the last lift the spot is taken unchecked.
        for (int lift = 0; lift < GAUGE_MAX_LIFTS; ++lift) {
            bool clear = true;
            for (const Place& p : placed) clear = clear && !at.overlaps(p);
            if (clear) break;
            at.top -= GAUGE_LIFT;
            at.bottom -= GAUGE_LIFT;
        }
        placed.push_back(at);
        drawGauge(ally, at.left, at.top);
    }
}
