/*
 * Claims pixels from an atomic count by compare-and-swap, so threads taking at once cannot
 * overdraw it.
 */
#include "platform/PixelBudget.h"

bool PixelBudget::take(std::int64_t pixels) {
    std::int64_t now = left.load();
    do {
        if (pixels < 0 || pixels > now) return false;
    } while (!left.compare_exchange_weak(now, now - pixels));
    return true;
}

PixelBudget& PixelBudget::images() {
    static PixelBudget budget(IMAGES);
    return budget;
}
