#include "engine/physics/broad_phase.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace engine {
namespace {

float On(Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

constexpr float kTopKey = std::numeric_limits<std::uint16_t>::max();

}  // namespace

// The axis along which the bounds' centres vary most leaves the fewest overlapping intervals
// (the lanes of the field are narrow across and long along the road).
int BroadPhase::SpreadAxis(std::span<const Aabb> bounds) {
    if (bounds.empty())
        return 0;
    Vec3 sum, sumSq;
    for (const Aabb& b : bounds) {
        Vec3 c = (b.min + b.max) * 0.5f;
        sum += c;
        sumSq += Scale(c, c);
    }
    float n = static_cast<float>(bounds.size());
    Vec3 mean = sum / n;
    Vec3 variance = sumSq / n - Scale(mean, mean);
    if (variance.x >= variance.y && variance.x >= variance.z)
        return 0;
    return variance.y >= variance.z ? 1 : 2;
}

std::uint16_t BroadPhase::KeyOf(float value) const {
    // Rounding down is monotonic, so sorted keys never put a box before one that starts earlier
    // on the grid; beyond the grid's ends everything shares the end keys.
    // Written so that a NaN lands on key 0 instead of an undefined conversion.
    float k = (value - origin_) * scale_;
    if (!(k > 0))
        return 0;
    return k >= kTopKey ? std::numeric_limits<std::uint16_t>::max() : static_cast<std::uint16_t>(k);
}

void BroadPhase::Sort(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    int axis = SpreadAxis(bounds);
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const Aabb& b : bounds) {
        lo = std::min(lo, On(b.min, axis));
        hi = std::max(hi, On(b.min, axis));
    }
    origin_ = lo;
    scale_ = hi > lo ? kTopKey / (hi - lo) : 0.0f;

    keys_.resize(n);
    spare_.resize(n);
    for (std::uint32_t i = 0; i < n; ++i)
        keys_[i] = {KeyOf(On(bounds[i].min, axis)), i};
    // Two stable counting passes, low byte then high byte; both counts come from one read.
    // (Boxes jump about too much between steps for last step's order to help.)
    std::array<std::array<std::uint32_t, 256>, 2> counts{};
    for (const Key& k : keys_) {
        ++counts[0][k.key & 0xFFu];
        ++counts[1][k.key >> 8];
    }
    for (int pass = 0; pass < 2; ++pass) {
        std::array<std::uint32_t, 256>& start = counts[pass];
        std::uint32_t sum = 0;
        for (std::uint32_t& c : start)
            sum += std::exchange(c, sum);
        int shift = 8 * pass;
        for (const Key& k : keys_)
            spare_[start[(k.key >> shift) & 0xFFu]++] = k;
        std::swap(keys_, spare_);
    }

    // The lists stay sized for the worst case and are written through plain pointers, with
    // their used lengths kept apart: cheaper than growing them one entry at a time.
    int axis1 = (axis + 1) % 3, axis2 = (axis + 2) % 3;
    if (sweep_.size() != n) {
        sweep_.resize(n);
        markedSweep_.resize(n);
        markedAt_.resize(n);
        plainSweep_.resize(n);
        plainNext_.resize(n);
    }
    Interval* all = sweep_.data();
    Interval* marks = markedSweep_.data();
    Interval* plains = plainSweep_.data();
    std::uint32_t* markedAt = markedAt_.data();
    std::uint32_t* plainNext = plainNext_.data();
    std::uint32_t m = 0, p = 0;
    for (std::uint32_t s = 0; s < n; ++s) {
        const std::uint32_t i = keys_[s].index;
        const Aabb& b = bounds[i];
        const Interval v{On(b.min, axis),
                         On(b.max, axis),
                         On(b.min, axis1),
                         On(b.max, axis1),
                         On(b.min, axis2),
                         On(b.max, axis2),
                         i,
                         keys_[s].key,
                         KeyOf(On(b.max, axis))};
        all[s] = v;
        if (marked[i]) {
            marks[m] = v;
            markedAt[m++] = s;
        } else {
            plains[p] = v;
            plainNext[p++] = m;
        }
    }
    markedCount_ = m;
    plainCount_ = p;
}

}  // namespace engine
