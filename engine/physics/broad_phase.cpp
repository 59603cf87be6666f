#include "engine/physics/broad_phase.hpp"

#include <algorithm>
#include <array>
#include <bit>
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
    scale_ = end > origin_ ? static_cast<float>(keyCount_ - 1) / (end - origin_) : 0.0f;
    gridSet_ = true;
}

std::uint16_t BroadPhase::KeyOf(float value) const {
    // Rounding down is monotonic, so sorted keys never put a box before one that starts earlier
    // on the grid; beyond the grid's ends everything shares the end keys. The clamp is written
    // so that a NaN lands on key 0 instead of an undefined conversion.
    float k =
        std::min(std::max(0.0f, (value - origin_) * scale_), static_cast<float>(keyCount_ - 1));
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
    // The grid has about as many keys as there are boxes: a small scene does not pay for a fine
    // grid it cannot fill.
    const auto keys = std::clamp<std::uint32_t>(
        std::bit_ceil(static_cast<std::uint32_t>(bounds.size())), kMinKeys, kMaxKeys);
    if (!gridSet_ || keys != keyCount_) {
        keyCount_ = keys;
        Regrid(survey);
    }
    if (axis_ == 0)
        SortOn<0>(bounds, marked);
    else if (axis_ == 1)
        SortOn<1>(bounds, marked);
    else
        SortOn<2>(bounds, marked);
    Regrid(survey);
}

// The box around every marked box: a plain box outside it pairs with none, so it is left out of
// the sort. Parts that are not numbers are passed over (a box with one meets nothing).
BroadPhase::Box BroadPhase::MarkedCover(std::span<const Aabb> bounds,
                                        std::span<const std::uint8_t> marked) {
    const float inf = std::numeric_limits<float>::infinity();
    const Lanes none{inf, inf, inf, inf};
    Box cover{none, none};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const Box b = SweepForm(bounds[i]);
        const Mask isMarked = Mask{} - (marked[i] != 0 ? 1 : 0);
        cover.low = Lesser(Select(isMarked, b.low, none), cover.low);
        cover.negHigh = Lesser(Select(isMarked, b.negHigh, none), cover.negHigh);
    }
    return cover;
}

template <int Axis>
void BroadPhase::SortOn(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    if (firstKey_.size() < n + 1) {
        kept_.resize(n);
        firstKey_.resize(n + 1);
        boxes_.resize(n);
        index_.resize(n);
        lastKey_.resize(n);
        marks_.resize(n);
        markedAt_.resize(n);
        open_.resize(n);
    }
    const Box cover = MarkedCover(bounds, marked);
    const Lanes coverHigh = -cover.negHigh, coverNegLow = -cover.low;
    // Every box is written as the next one kept and only a kept one moves the count on: which
    // boxes are kept follows no pattern the branch predictor could learn.
    std::array<std::uint32_t, kMaxKeys> starts;
    std::fill_n(starts.begin(), keyCount_, 0u);
    std::uint32_t k = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Aabb& b = bounds[i];
        const std::uint32_t keep =
            (marked[i] != 0 ? 1u : 0u) | Meet(SweepForm(b), coverHigh, coverNegLow);
        const std::uint16_t first = KeyOf(On<Axis>(b.min));
        kept_[k] = {first, KeyOf(On<Axis>(b.max)), i};
        k += keep;
        starts[first] += keep;
    }
    std::uint32_t total = 0;
    for (std::uint32_t key = 0; key < keyCount_; ++key)
        total += std::exchange(starts[key], total);
    // One counting pass puts every box kept straight where the sweep reads it.
    for (std::uint32_t e = 0; e < k; ++e) {
        const Kept box = kept_[e];
        const std::uint32_t s = starts[box.first]++;
        firstKey_[s] = box.first;
        boxes_[s] = SweepForm(bounds[box.index]);
        index_[s] = box.index;
        lastKey_[s] = box.last;
        marks_[s] = marked[box.index];
    }
    firstKey_[k] = kClosingKey;
    // As above, every position is written as the next marked one.
    std::uint32_t m = 0;
    for (std::uint32_t s = 0; s < k; ++s) {
        markedAt_[m] = s;
        m += marks_[s] != 0 ? 1u : 0u;
    }
    markedCount_ = m;
}

}  // namespace engine
