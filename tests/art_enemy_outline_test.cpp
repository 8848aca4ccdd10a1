// Every enemy stands out from every battlefield it walks on: the edge of its
// silhouette contrasts with the ground or sky just outside it, wherever along
// its row the enemy is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/CharacterTypes.h"
#include "assets/StageTable.h"
#include "battle_fixture.h"
#include "support/ArtPixels.h"

namespace {

// A placement passes when three quarters of its silhouette's edge reach this
// ratio: the usual minimum for graphics a player must make out.
constexpr double kMinContrast = 3.0;
constexpr double kEdgeShare = 0.25;  // the quantile of edge contrasts that must pass
constexpr int kOutlineDepth = 4;     // pixels from the silhouette's edge
// A sprite's silhouette: its pixels at least a quarter opaque, so the body of a
// see-through enemy counts as inside it.
constexpr int kSolid = 64;

// The heights at which one image of an enemy appears on one stage.
struct Rows {
    int low = 1 << 30, high = -(1 << 30);
};

const CharacterType* typeOf(int id) {
    for (const CharacterType& t : CHARACTER_TYPES)
        if (t.id == id) return &t;
    return nullptr;
}

// Runs the stage's script (with a few seeds for its random heights) and gathers
// every enemy image it puts on the field, with the range of heights.
std::map<std::string, Rows> enemyImagesOfStage(int stage) {
    std::map<std::string, Rows> found;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Battle s(savedSetup(stage, seed));
        for (int t = 1; t <= 3000; ++t) s.runWaveScript(t);
        for (const Character& e : s.enemies) {
            const CharacterType* type = typeOf(e.type);
            if (!type) continue;
            for (const char* image : type->images) {
                if (!image) continue;
                Rows& r = found[image];
                r.low = std::min(r.low, int(e.y));
                r.high = std::max(r.high, int(e.y));
            }
        }
    }
    return found;
}

// Where a sprite's outline is: each pixel just outside its silhouette, paired
// with the silhouette's pixels within kOutlineDepth of it (the band an outline
// or rim is drawn in), measured the same way whatever the edge's direction.
struct Outline {
    struct Edge {
        int outX, outY;         // the pixel just outside
        std::vector<int> band;  // indices into `pixels`
    };
    std::vector<std::pair<int, int>> pixels;
    std::vector<Edge> edges;
};

Outline outlineOf(const Picture& sprite) {
    Outline o;
    const int w = sprite.width(), h = sprite.height();
    auto solid = [&](int x, int y) { return sprite.inside(x, y) && sprite.alpha(x, y) >= kSolid; };
    std::vector<int> indexOf(std::size_t(w) * std::size_t(h), -1);
    auto bandIndex = [&](int x, int y) {
        int& i = indexOf[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (i < 0) {
            i = int(o.pixels.size());
            o.pixels.emplace_back(x, y);
        }
        return i;
    };
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!solid(x, y)) continue;
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k], ny = y + dy[k];
                if (solid(nx, ny)) continue;
                Outline::Edge e{nx, ny, {}};
                for (int qy = y - kOutlineDepth; qy <= y + kOutlineDepth; ++qy)
                    for (int qx = x - kOutlineDepth; qx <= x + kOutlineDepth; ++qx)
                        if ((qx - x) * (qx - x) + (qy - y) * (qy - y) <= kOutlineDepth * kOutlineDepth && solid(qx, qy))
                            e.band.push_back(bandIndex(qx, qy));
                o.edges.push_back(std::move(e));
            }
        }
    }
    return o;
}

// The outline's contrast with the ground just outside it, the sprite's top-left
// corner at (left, top) of the background: for each edge, the best pixel of its
// band against the outside pixel; the kEdgeShare quantile over the edges.
double edgeContrast(const Picture& sprite, const Outline& outline, const Picture& ground, int left, int top) {
    std::vector<double> seen(outline.pixels.size(), -1);
    for (std::size_t i = 0; i < outline.pixels.size(); ++i) {
        const auto [x, y] = outline.pixels[i];
        if (ground.inside(left + x, top + y)) seen[i] = luminance(over(sprite.at(x, y), ground.at(left + x, top + y)));
    }
    std::vector<double> contrasts;
    for (const Outline::Edge& e : outline.edges) {
        if (!ground.inside(left + e.outX, top + e.outY)) continue;
        const double outside = luminance(ground.at(left + e.outX, top + e.outY));
        double best = 1;
        for (int i : e.band)
            if (seen[std::size_t(i)] >= 0) best = std::max(best, contrastRatio(seen[std::size_t(i)], outside));
        contrasts.push_back(best);
    }
    if (contrasts.empty()) return 21;
    const auto q = contrasts.begin() + std::ptrdiff_t(double(contrasts.size() - 1) * kEdgeShare);
    std::nth_element(contrasts.begin(), q, contrasts.end());
    return *q;
}

class EnemyOutline : public BattleTest {};

}  // namespace

TEST_F(EnemyOutline, EveryEnemyStandsOutFromEveryStageItAppearsOn) {
    double lowest = 21;
    std::string lowestWhere;
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        const Picture ground = Picture::art(stageRow(stage).background);
        ASSERT_TRUE(ground.ok()) << "stage " << stage;
        const auto images = enemyImagesOfStage(stage);
        ASSERT_FALSE(images.empty()) << "stage " << stage;
        for (const auto& [path, rows] : images) {
            const Picture sprite = Picture::art(path);
            ASSERT_TRUE(sprite.ok()) << path;
            const Outline outline = outlineOf(sprite);
            double worst = 21;
            int worstX = 0, worstY = 0;
            std::set<int> heights;
            for (int y = rows.low; y < rows.high; y += 20) heights.insert(y);
            heights.insert(rows.high);
            for (int y : heights) {
                for (int x = 0; x <= 2048; x += 32) {
                    // drawn as the game draws a unit: centred on its position
                    const int left = x - sprite.width() / 2, top = y - sprite.height() / 2;
                    const double c = edgeContrast(sprite, outline, ground, left, top);
                    if (c < worst) {
                        worst = c;
                        worstX = x;
                        worstY = y;
                    }
                }
            }
            std::ostringstream where;
            where << path << " on stage " << stage << " at (" << worstX << ", " << worstY << ")";
            EXPECT_GE(worst, kMinContrast) << where.str();
            if (worst < lowest) {
                lowest = worst;
                lowestWhere = where.str();
            }
        }
    }
    std::printf("lowest outline contrast %.2f: %s\n", lowest, lowestWhere.c_str());
}
