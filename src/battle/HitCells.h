#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The broad phase of the bullet hits: the bullets sorted by the cell of a grid
// whose cells are a little larger than the hit box, so a unit looks only at the
// bullets of the (at most four) cells its box touches instead of at every
// bullet. Bullets a unit has used up are skipped in constant time, so a crowd of
// units over one heap of bullets costs no more than the hits it makes.
//
// It only narrows the search: the caller still tests each bullet it is offered
// with the exact hit rule and applies the hits in bullet order, so the battle
// is the same as with every pair tested.
class HitCells {
public:
    // Sorts the points (anything with x and y) into cells for boxes of these
    // half sizes. False when a point lies REACH or further out; then nothing is
    // kept and the caller tests every pair. Points that are not finite can hit
    // nothing and are left out.
    template <class Points>
    bool build(const Points& points, double halfWidth, double halfHeight);

    // Calls visit(index) for every point not yet used up whose cell the box of
    // half sizes (halfWidth, halfHeight) around (x, y) touches, in no set order.
    // The box must not be larger than the one the cells were built for.
    template <class Visit>
    void forEachNear(double x, double y, Visit&& visit);

    // The point at this place of the order is used up: no later search offers it.
    void useUp(std::uint32_t slot) { next_[slot] = slot + 1; }
    std::uint32_t indexAt(std::uint32_t slot) const { return entries_[slot].index; }

    // Below this many unit-bullet pairs testing each pair costs less than
    // sorting the bullets into cells (measured with bench/BattleScaleBench.cpp).
    static constexpr std::size_t FEW_PAIRS = 8192;
    // How far a point may lie from the origin; past it rounding could move a
    // point across a cell edge unseen.
    static constexpr double REACH = 1.0e7;

private:
    void start(std::size_t count, double halfWidth, double halfHeight);
    bool add(double x, double y, std::uint32_t index);
    void finish();

    struct Entry {
        std::int64_t cell;
        std::uint32_t index;
    };
    std::int64_t column(double x) const;
    std::int64_t row(double y) const;
    static std::int64_t key(std::int64_t column, std::int64_t row);
    std::uint32_t live(std::uint32_t slot);
    template <class Visit>
    void visitRange(std::int64_t from, std::int64_t to, Visit& visit);

    std::vector<Entry> entries_;       // by cell, then by index
    std::vector<std::uint32_t> next_;  // each slot's next live slot at or after it
    double cellWidth_ = 1.0;
    double cellHeight_ = 1.0;
    double halfWidth_ = 0.0;
    double halfHeight_ = 0.0;
};

template <class Points>
bool HitCells::build(const Points& points, double halfWidth, double halfHeight) {
    start(points.size(), halfWidth, halfHeight);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!add(points[i].x, points[i].y, static_cast<std::uint32_t>(i))) return false;
    finish();
    return true;
}

template <class Visit>
void HitCells::forEachNear(double x, double y, Visit&& visit) {
    if (entries_.empty() || !(x > -REACH && x < REACH && y > -REACH && y < REACH)) return;
    // One pixel of slack each side covers the rounding of the edges.
    const std::int64_t firstRow = row(y - halfHeight_ - 1.0);
    const std::int64_t lastRow = row(y + halfHeight_ + 1.0);
    for (std::int64_t c = column(x - halfWidth_ - 1.0); c <= column(x + halfWidth_ + 1.0); ++c)
        visitRange(key(c, firstRow), key(c, lastRow), visit);
}

template <class Visit>
void HitCells::visitRange(std::int64_t from, std::int64_t to, Visit& visit) {
    std::size_t lo = 0;
    std::size_t hi = entries_.size();
    while (lo < hi) {  // the first entry at or past `from`
        const std::size_t mid = lo + (hi - lo) / 2;
        if (entries_[mid].cell < from)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (std::uint32_t s = live(static_cast<std::uint32_t>(lo)); s < entries_.size() && entries_[s].cell <= to;
         s = live(s + 1))
        visit(s);
}
