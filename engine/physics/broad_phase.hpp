#pragma once
// Finds the pairs of overlapping bounds of which at least one is marked (the triggers: two plain
// colliders never report to each other, so their pairs are not worth finding).
//
// The default sorts the bounds along the axis on which they are most spread out and sweeps along
// it, comparing only neighbours on that axis. The sort is a two-pass radix sort of the boxes'
// starts rounded down to 1/65536 of their spread: the same cost however far things moved, and
// rounding only ever makes the sweep look a little further, never miss a pair. AllPairs
// compares every pair and exists to measure and check the sweep against.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shapes.hpp"

namespace engine {

class BroadPhase {
  public:
    enum class Method : std::uint8_t { SweepAndPrune, AllPairs };

    void SetMethod(Method method) { method_ = method; }

    // Calls emit(i, j), i != j, once for every such pair. `marked` runs parallel to `bounds`.
    // Buffers are kept, so once they have grown this allocates nothing.
    template <class Emit>
    void FindPairs(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked, Emit&& emit);

  private:
    // One box as the sweep sees it: its extent on the sweep axis, then on the other two, and
    // that extent's ends on the sort's grid.
    struct Interval {
        float min, max;
        float min1, max1, min2, max2;
        std::uint32_t index;
        std::uint16_t firstKey, lastKey;
    };
    struct Key {
        std::uint16_t key;
        std::uint32_t index;
    };
    void Sort(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked);
    static int SpreadAxis(std::span<const Aabb> bounds);

    Method method_ = Method::SweepAndPrune;
    float origin_ = 0, scale_ = 0;  // the grid: key = (value - origin_) * scale_, clamped
    std::vector<Key> keys_, spare_;
    std::vector<Interval> sweep_;           // every box, in sweep order
    std::vector<Interval> markedSweep_;     // the marked ones alone, in sweep order...
    std::vector<std::uint32_t> markedAt_;   // ...with their positions in sweep_
    std::vector<Interval> plainSweep_;      // the others, in sweep order...
    std::vector<std::uint32_t> plainNext_;  // ...with the first later entry of markedSweep_
    std::uint32_t markedCount_ = 0, plainCount_ = 0;  // entries of the two lists in use
    std::uint16_t KeyOf(float value) const;
};

template <class Emit>
void BroadPhase::FindPairs(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked,
                           Emit&& emit) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    if (method_ == Method::AllPairs) {
        for (std::uint32_t i = 0; i < n; ++i)
            for (std::uint32_t j = i + 1; j < n; ++j)
                if (Overlaps(bounds[i], bounds[j]) && (marked[i] | marked[j]))
                    emit(i, j);
        return;
    }
    Sort(bounds, marked);
    // Rounded keys keep the stop test safe; the exact extents decide.
    auto meet = [](const Interval& a, const Interval& b) {
        return (b.min <= a.max) & (a.min <= b.max) & (a.min1 <= b.max1) & (b.min1 <= a.max1) &
               (a.min2 <= b.max2) & (b.min2 <= a.max2);
    };
    const Interval* all = sweep_.data();
    const Interval* marks = markedSweep_.data();
    const std::uint32_t m = markedCount_;
    for (std::uint32_t k = 0; k < m; ++k) {
        const Interval a = marks[k];
        for (std::uint32_t t = markedAt_[k] + 1; t < n && all[t].firstKey <= a.lastKey; ++t)
            if (meet(a, all[t]))
                emit(a.index, all[t].index);
    }
    // A plain box only pairs with marked ones.
    for (std::uint32_t k = 0; k < plainCount_; ++k) {
        const Interval a = plainSweep_[k];
        for (std::uint32_t t = plainNext_[k]; t < m && marks[t].firstKey <= a.lastKey; ++t)
            if (meet(a, marks[t]))
                emit(a.index, marks[t].index);
    }
}

}  // namespace engine
