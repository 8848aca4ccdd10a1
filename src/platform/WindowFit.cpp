/*
 * Works out in plain arithmetic how the picture sits in a window. fitPicture places it,
 * windowToGame undoes that placement for a point, and fitWindowSize limits a window's size.
 */
#include "platform/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int GAME_W = 1024, GAME_H = 768;
// A whole multiple is taken when it keeps at least this share of the fitted size.
constexpr double WHOLE_MULTIPLE_SHARE = 0.9;

// Rounds down for negative a too, so a pixel just left of the picture maps to -1, not 0; b must be
// positive.
int floorDiv(long a, long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }
}  // namespace

PictureFit fitPicture(int windowW, int windowH) {
    PictureFit fit;
    if (windowW <= 0 || windowH <= 0) return fit;
    const double scale = std::min(static_cast<double>(windowW) / GAME_W, static_cast<double>(windowH) / GAME_H);
    const int whole = static_cast<int>(scale);
    // At 2100 x 1600 the scale is 2.05 and 2 passes 1.85, giving 2048 x 1536; at 1920 x 1080 it is
    // 1.41 and 1 misses 1.27, so the picture is smoothed.
    if (whole >= 1 && whole >= WHOLE_MULTIPLE_SHARE * scale) {
        fit.w = GAME_W * whole;
        fit.h = GAME_H * whole;
        fit.smooth = false;
    } else {
        // At least 1 a side, since windowToGame divides by both.
        fit.w = std::max(1, std::min(windowW, static_cast<int>(std::lround(GAME_W * scale))));
        fit.h = std::max(1, std::min(windowH, static_cast<int>(std::lround(GAME_H * scale))));
        fit.smooth = true;
    }
    fit.x = (windowW - fit.w) / 2;
    fit.y = (windowH - fit.h) / 2;
    return fit;
}

void windowToGame(const PictureFit& fit, int& x, int& y) {
    x = floorDiv(static_cast<long>(x - fit.x) * GAME_W, fit.w);
    y = floorDiv(static_cast<long>(y - fit.y) * GAME_H, fit.h);
}

void fitWindowSize(int& wantW, int& wantH, int maxW, int maxH) {
    if (maxW <= 0 || maxH <= 0 || (wantW <= maxW && wantH <= maxH)) return;
    // Whole numbers throughout, so the bounding side is met exactly.
    const bool widthBound = static_cast<long>(maxW) * GAME_H <= static_cast<long>(maxH) * GAME_W;
    const int w = widthBound ? maxW : static_cast<int>(static_cast<long>(maxH) * GAME_W / GAME_H);
    const int h = widthBound ? static_cast<int>(static_cast<long>(maxW) * GAME_H / GAME_W) : maxH;
    wantW = std::min(wantW, w);
    wantH = std::min(wantH, h);
}
