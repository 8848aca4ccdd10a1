#include "battle/HitCells.h"

#include <algorithm>
#include <cmath>

namespace {
// The slack of a search (one pixel each side) plus a margin, so a box always
// spans at most two cells each way.
constexpr double CELL_MARGIN = 4.0;
constexpr std::int64_t ROW_SPAN = std::int64_t{1} << 31;
}  // namespace

void HitCells::start(std::size_t count, double halfWidth, double halfHeight) {
    entries_.clear();
    next_.clear();
    halfWidth_ = halfWidth;
    halfHeight_ = halfHeight;
    cellWidth_ = 2 * halfWidth + CELL_MARGIN;
    cellHeight_ = 2 * halfHeight + CELL_MARGIN;
    entries_.reserve(count);
}

bool HitCells::add(double x, double y, std::uint32_t index) {
    if (!std::isfinite(x) || !std::isfinite(y)) return true;
    if (std::fabs(x) >= REACH || std::fabs(y) >= REACH) {
        entries_.clear();
        return false;
    }
    entries_.push_back({key(column(x), row(y)), index});
    return true;
}

void HitCells::finish() {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.cell != b.cell ? a.cell < b.cell : a.index < b.index; });
    next_.resize(entries_.size() + 1);
    for (std::uint32_t s = 0; s < next_.size(); ++s) next_[s] = s;
}

std::int64_t HitCells::column(double x) const { return static_cast<std::int64_t>(std::floor(x / cellWidth_)); }
std::int64_t HitCells::row(double y) const { return static_cast<std::int64_t>(std::floor(y / cellHeight_)); }
std::int64_t HitCells::key(std::int64_t column, std::int64_t row) { return column * ROW_SPAN + row; }

// Follows the used-up slots to the next live one, halving the path as it goes.
std::uint32_t HitCells::live(std::uint32_t slot) {
    while (next_[slot] != slot) {
        next_[slot] = next_[next_[slot]];
        slot = next_[slot];
    }
    return slot;
}
