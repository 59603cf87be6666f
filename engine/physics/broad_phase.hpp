#pragma once
// Finds the pairs of overlapping bounds of which at least one is marked (the triggers: two plain
// colliders never report to each other, so their pairs are not worth finding).
//
// The default sorts the bounds along the axis on which they are most spread out and sweeps along
// it, comparing only neighbours on that axis. A plain box outside the box around all the marked
// ones cannot pair and is left out. The sort is one counting pass over the boxes' starts rounded
// down to a step of their spread (about as many steps as boxes, from 64 to 1024): the same cost
// however far things moved, and rounding only ever makes the sweep look a little further, never
// miss a pair. AllPairs compares every pair and exists to measure and check the sweep against.
#include <cstdint>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif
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
    // Four lanes that both compilers put in one SIMD register where the target has them (and
    // spread over plain floats where it has not), so that two boxes are compared in two steps.
    using Lanes = float __attribute__((vector_size(16)));
    using Mask = std::int32_t __attribute__((vector_size(16)));
    // A box as the sweep keeps it: its minima, and its maxima negated; the fourth lanes are 0. Two
    // boxes meet when each one's `low` is at most the other's maxima, that is when its `negHigh` is
    // at most the other's minima negated.
    struct Box {
        Lanes low;
        Lanes negHigh;
    };
    // 1 when `b` meets the box whose maxima are `high` and negated minima `negLow`, else 0.
    static std::uint32_t Meet(const Box& b, Lanes high, Lanes negLow) {
        Mask meets = (b.low <= high) & (b.negHigh <= negLow);
#if defined(__SSE__)
        // One instruction gathers the four lanes' signs (the fourth lanes always meet).
        return _mm_movemask_ps(reinterpret_cast<__m128>(meets)) == 0xF ? 1u : 0u;
#else
        return static_cast<std::uint32_t>(meets[0] & meets[1] & meets[2]) & 1u;
#endif
    }
    static Box SweepForm(const Aabb& b);
    static Lanes Select(Mask m, Lanes a, Lanes b) {
        return reinterpret_cast<Lanes>((reinterpret_cast<Mask>(a) & m) |
                                       (reinterpret_cast<Mask>(b) & ~m));
    }
    // The lesser of each pair of lanes; a lane of `a` that is not a number gives b's.
    static Lanes Lesser(Lanes a, Lanes b) {
#if defined(__SSE__)
        return reinterpret_cast<Lanes>(
            _mm_min_ps(reinterpret_cast<__m128>(a), reinterpret_cast<__m128>(b)));
#else
        return Select(a < b, a, b);
#endif
    }
    static Box MarkedCover(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked);
    // A box that may pair, between the sort's two passes.
    struct Kept {
        std::uint16_t first, last;  // its keys
        std::uint32_t index;
    };
    struct Pair {
        std::uint32_t first, second;
    };
    struct Survey;
    void Sort(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked);
    // Every pair tested, written to pairs_; returns how many.
    std::uint32_t AllPairs(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked);
    template <int Axis>
    void SortOn(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked);
    void Regrid(const Survey& survey);
    std::uint16_t KeyOf(float value) const;
    // Room for `more` pairs beyond `found`: a scan from one box finds at most all the others.
    void Reserve(std::uint32_t found, std::uint32_t more) {
        if (pairs_.size() < found + more)
            pairs_.resize((found + more) * 2);
    }

    static constexpr std::uint32_t kMinKeys = 64, kMaxKeys = 1024;
    static constexpr std::uint16_t kClosingKey = 0xFFFF;  // above every box's last key

    Method method_ = Method::SweepAndPrune;
    // The grid: key = (value - origin_) * scale_ on axis_, clamped to below keyCount_.
    int axis_ = 0;
    float origin_ = 0, scale_ = 0;
    std::uint32_t keyCount_ = kMaxKeys;
    bool gridSet_ = false;
    std::vector<Kept> kept_;
    // Every box in sweep order: its start on the grid (with a closing entry above every box's
    // end, so a scan needs no length test), its sweep form, its index in `bounds` and its end.
    std::vector<std::uint16_t> firstKey_;
    std::vector<Box> boxes_;
    std::vector<std::uint32_t> index_;
    std::vector<std::uint16_t> lastKey_;
    std::vector<std::uint8_t> marks_;
    std::vector<std::uint32_t> markedAt_;  // the marked boxes' positions
    std::uint32_t markedCount_ = 0;
    std::vector<std::uint32_t> open_;  // plain boxes that may still reach along the sweep
    std::vector<Pair> pairs_;          // the sweep's finds, handed on once it is over
};

template <class Emit>
void BroadPhase::FindPairs(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked,
                           Emit&& emit) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    if (method_ == Method::AllPairs) {
        std::uint32_t found = AllPairs(bounds, marked);
        for (std::uint32_t k = 0; k < found; ++k)
            emit(pairs_[k].first, pairs_[k].second);
        return;
    }
    Sort(bounds, marked);
    // Whether two boxes meet is a coin toss to the branch predictor, so every candidate is
    // written and only the ones that meet are kept (the count moves on by 0 or 1). Rounded keys
    // keep the stop test safe; the exact extents decide.
    // A plain box only pairs with marked ones. The plain boxes before the marked box being
    // looked at stay open while their extents may still reach it (keys only grow along the
    // sweep), and each marked box is compared with the open ones, then with all that follow it
    // within its reach.
    const std::uint16_t* keys = firstKey_.data();
    const Box* boxes = boxes_.data();
    const std::uint32_t* index = index_.data();
    std::uint32_t* open = open_.data();
    std::uint32_t found = 0, opened = 0, passed = 0;
    for (std::uint32_t k = 0; k < markedCount_; ++k) {
        Reserve(found, 2 * n);
        Pair* pairs = pairs_.data();
        const std::uint32_t at = markedAt_[k];
        for (; passed < at; ++passed)  // the plain boxes since the last marked one
            open[opened++] = passed;
        passed = at + 1;
        const std::uint32_t ai = index[at];
        const std::uint16_t firstKey = keys[at], lastKey = lastKey_[at];
        const Lanes high = -boxes[at].negHigh, negLow = -boxes[at].low;
        std::uint32_t kept = 0;
        for (std::uint32_t o = 0; o < opened; ++o) {
            const std::uint32_t t = open[o];
            const std::uint32_t reaches = lastKey_[t] >= firstKey ? 1u : 0u;
            open[kept] = t;
            kept += reaches;
            pairs[found] = {ai, index[t]};
            found += Meet(boxes[t], high, negLow) & reaches;
        }
        opened = kept;
        for (std::uint32_t t = at + 1; keys[t] <= lastKey; ++t) {
            pairs[found] = {ai, index[t]};
            found += Meet(boxes[t], high, negLow);
        }
    }
    for (std::uint32_t k = 0; k < found; ++k)
        emit(pairs_[k].first, pairs_[k].second);
}

}  // namespace engine
