#include "engine/physics/broad_phase.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

template <int Axis>
float On(Vec3 v) {
    if constexpr (Axis == 0)
        return v.x;
    else if constexpr (Axis == 1)
        return v.y;
    else
        return v.z;
}

float On(Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

constexpr float kTopKey = 0xFFFE;  // the last key a box can have

static_assert(sizeof(Aabb) == 6 * sizeof(float), "bounds are six packed floats");

}  // namespace

// Two unaligned loads of four floats each (the minima and one more, one before the maxima and
// the maxima), then one shuffle each: far fewer steps than building the lanes one by one.
BroadPhase::Box BroadPhase::SweepForm(const Aabb& b) {
    const Lanes zero{0, 0, 0, 0};
    Lanes front, back;
    std::memcpy(&front, &b, sizeof front);
    std::memcpy(&back, reinterpret_cast<const char*>(&b) + 2 * sizeof(float), sizeof back);
    return {__builtin_shufflevector(front, zero, 0, 1, 2, 4),
            -__builtin_shufflevector(back, zero, 1, 2, 3, 4)};
}

// Where the centres lie, and how far the starts reach on each axis.
struct BroadPhase::Survey {
    Vec3 sum, sumSq;
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    std::uint32_t count = 0;

    void Add(const Aabb& b) {
        Vec3 c = (b.min + b.max) * 0.5f;
        sum += c;
        sumSq += Scale(c, c);
        lo = Min(lo, b.min);
        hi = Max(hi, b.min);
        ++count;
    }
};

// The axis along which the centres vary most leaves the fewest overlapping intervals (the lanes
// of the field are narrow across and long along the road); the grid spans the starts on it.
void BroadPhase::Regrid(const Survey& survey) {
    if (survey.count == 0)
        return;  // nothing to measure: the grid waits for boxes
    float n = static_cast<float>(survey.count);
    Vec3 mean = survey.sum / n;
    Vec3 variance = survey.sumSq / n - Scale(mean, mean);
    axis_ = variance.x >= variance.y && variance.x >= variance.z
                ? 0
                : (variance.y >= variance.z ? 1 : 2);
    origin_ = On(survey.lo, axis_);
    float end = On(survey.hi, axis_);
    scale_ = end > origin_ ? kTopKey / (end - origin_) : 0.0f;
    gridSet_ = true;
}

std::uint16_t BroadPhase::KeyOf(float value) const {
    // Rounding down is monotonic, so sorted keys never put a box before one that starts earlier
    // on the grid; beyond the grid's ends everything shares the end keys. The clamp is written
    // so that a NaN lands on key 0 instead of an undefined conversion.
    float k = std::min(std::max(0.0f, (value - origin_) * scale_), kTopKey);
    return static_cast<std::uint16_t>(k);
}

std::uint32_t BroadPhase::AllPairs(std::span<const Aabb> bounds,
                                   std::span<const std::uint8_t> marked) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    std::uint32_t found = 0;
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = i + 1; j < n; ++j)
            if (Overlaps(bounds[i], bounds[j]) && (marked[i] | marked[j])) {
                Reserve(found, 1);
                pairs_[found++] = {i, j};
            }
    return found;
}

void BroadPhase::Sort(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked) {
    // Things move little from one step to the next, so this step sorts on the grid measured in
    // the last, and every fourth box tells enough to place the next. A grid that is out of date
    // or misses a box costs time, never pairs: the keys stay monotonic.
    constexpr std::size_t kSampleStride = 4;
    Survey survey;
    for (std::size_t i = 0; i < bounds.size(); i += kSampleStride)
        survey.Add(bounds[i]);
    if (!gridSet_)
        Regrid(survey);
    if (axis_ == 0)
        SortOn<0>(bounds, marked);
    else if (axis_ == 1)
        SortOn<1>(bounds, marked);
    else
        SortOn<2>(bounds, marked);
    Regrid(survey);
}

template <int Axis>
void BroadPhase::SortOn(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    keys_.resize(n);
    spare_.resize(n);
    std::array<std::array<std::uint32_t, 256>, 2> counts{};
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint16_t key = KeyOf(On<Axis>(bounds[i].min));
        keys_[i] = {key, i};
        ++counts[0][key & 0xFFu];
        ++counts[1][key >> 8];
    }
    // Two stable counting passes, low byte then high byte.
    // (Boxes jump about too much between steps for last step's order to help.)
    for (int pass = 0; pass < 2; ++pass) {
        std::array<std::uint32_t, 256>& start = counts[pass];
        std::uint32_t total = 0;
        for (std::uint32_t& c : start)
            total += std::exchange(c, total);
        int shift = 8 * pass;
        for (const Key& k : keys_)
            spare_[start[(k.key >> shift) & 0xFFu]++] = k;
        std::swap(keys_, spare_);
    }

    // The lists stay sized for the worst case and are written by position: cheaper than
    // growing them one entry at a time. Every box's position is written as the next marked one
    // and only a marked box moves the count on, since whether a box is marked follows no
    // pattern the branch predictor could learn.
    if (firstKey_.size() != n + 1) {
        firstKey_.resize(n + 1);
        boxes_.resize(n);
        index_.resize(n);
        lastKey_.resize(n);
        markedAt_.resize(n);
        open_.resize(n);
    }
    std::uint32_t m = 0;
    for (std::uint32_t s = 0; s < n; ++s) {
        const auto [key, i] = keys_[s];
        const Aabb& b = bounds[i];
        firstKey_[s] = key;
        boxes_[s] = SweepForm(b);
        index_[s] = i;
        lastKey_[s] = KeyOf(On<Axis>(b.max));
        markedAt_[m] = s;
        m += marked[i] != 0 ? 1u : 0u;
    }
    firstKey_[n] = kClosingKey;
    markedCount_ = m;
}

}  // namespace engine
